// The leaderboard client's texts and reading: the table answer over its edge cases, the check
// value, the name cut, the request texts, the browse list wrapping round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/name_rules.h"
#include "progress/leaderboard_answer.h"
#include "progress/leaderboard_client.h"
#include "progress/leaderboard_request.h"

namespace {

// One row of the parse table: the raw answer, the name to highlight, and the rows, selected index
// and complete and refused flags that ParseLeaderboard should give back. The label is streamed
// with every failed check so the row that failed names itself.
struct ParseCase {
  const char* label;
  const char* answer;
  const char* highlight;
  std::vector<TLeaderboardRow> rows;
  int selected;
  bool complete;
  bool refused;
};

// Ranks count only the kept rows and start at 1, while selected is a 0-based index into rows, or
// -1 when nothing matches. For example, "ann,61000,bob,62500," with highlight "bob" gives ranks 1
// and 2 and selected 1. A row whose time cannot be read still appears, with laptime 0, and sets
// refused. An answer without its closing comma is not complete, and it selects nothing even when
// the highlight matches.
const ParseCase kParseCases[] = {
    {"two rows, highlight the second", "ann,61000,bob,62500,", "bob", {{1, "ann", 61000}, {2, "bob", 62500}}, 1, true,
     false},
    {"no highlight", "ann,61000,bob,62500,", "", {{1, "ann", 61000}, {2, "bob", 62500}}, -1, true, false},
    {"no trailing comma keeps the rows, selects nothing", "ann,61000,bob,62500", "bob",
     {{1, "ann", 61000}, {2, "bob", 62500}}, -1, false, false},
    {"empty first name skipped and not ranked", ",5,ann,61000,", "ann", {{1, "ann", 61000}}, 0, true, false},
    {"an empty answer is an empty table", "", "ann", {}, -1, true, false},
    {"quotes and non-ASCII names are kept whole", "O'Neil \"Q\",61000,J\xC3\xBCrgen,62000,", "J\xC3\xBCrgen",
     {{1, "O'Neil \"Q\"", 61000}, {2, "J\xC3\xBCrgen", 62000}}, 1, true, false},
    {"highlight matches exactly, not by prefix", "bobby,61000,bob,62000,", "bob",
     {{1, "bobby", 61000}, {2, "bob", 62000}}, 1, true, false},
    // Not tables: a message, an error page, times that are no numbers.
    {"a lone name", "ann", "ann", {}, -1, false, true},
    {"a refusal", "Refused: the leaderboard is not available\n", "", {}, -1, false, true},
    {"an error page with a comma", "<html><body>Sorry, broken</body></html>", "",
     {{1, "<html><body>Sorry", 0}}, -1, false, true},
    {"name and comma only", "ann,", "ann", {{1, "ann", 0}}, 0, true, true},
    {"a non-numeric time", "ann,fast,bob,62500,", "", {{1, "ann", 0}, {2, "bob", 62500}}, -1, true, true},
    {"an empty time field", "ann,,bob,62500,", "", {{1, "ann", 0}, {2, "bob", 62500}}, -1, true, true},
    {"a time too large for an int", "ann,99999999999999,", "", {{1, "ann", 0}}, -1, true, true},
};

// All four outputs are checked for every case. EXPECT rather than ASSERT lets the loop report
// every failing row, not just the first.
TEST(LeaderboardAnswer, ParsesEveryCase) {
  for (const ParseCase& c : kParseCases) {
    const TLeaderboardTable table = ParseLeaderboard(c.answer, c.highlight);
    EXPECT_EQ(table.rows, c.rows) << c.label;
    EXPECT_EQ(table.selected, c.selected) << c.label;
    EXPECT_EQ(table.complete, c.complete) << c.label;
    EXPECT_EQ(table.refused, c.refused) << c.label;
  }
}

// problem stays empty for a well-formed answer and for an empty one. It is set when the trailing
// comma is missing, and for an unreadable time it quotes the text that could not be read.
TEST(LeaderboardAnswer, OddAnswersSayWhatWasOdd) {
  EXPECT_EQ(ParseLeaderboard("ann,61000,", "").problem, "");
  EXPECT_EQ(ParseLeaderboard("", "").problem, "") << "an empty board is nothing odd";
  EXPECT_NE(ParseLeaderboard("ann,61000", "").problem, "");
  EXPECT_NE(ParseLeaderboard("ann,fast,", "").problem.find("fast"), std::string::npos);
}

// The expected digests are fixed, so any change to the field order, separator or extra input of
// LeaderboardCheckValue breaks them.
TEST(LeaderboardRequest, CheckValueIsTheMd5OfTheFieldsSaltAndBodyJoinedByLineFeeds) {
  EXPECT_EQ(LeaderboardCheckValue("ann", "Ruze", 61000), "0472af5356fbf4dc0d78d7bdb6eab308");
  // The bytes as typed (UTF-8), spaces and quotes included.
  EXPECT_EQ(LeaderboardCheckValue("J\xC3\xBCrgen O'Nei", "Test Track", 59999), "b9ea18ab1870a7086964875b38c4ddb1");
  // A fourth argument gives a different digest from the three-argument call above for the same
  // name, track and time.
  EXPECT_EQ(LeaderboardCheckValue("ann", "Ruze", 61000, "QXRP"), "b0a8c3641cd95cd0d106b08aa21bdab4");
  // Fields that run together into one text still differ.
  EXPECT_NE(LeaderboardCheckValue("ann", "Ruze1", 0), LeaderboardCheckValue("ann", "Ruze", 10));
}

// The cut counts characters, not bytes. A lone "ü" is two bytes but one character, so it stays and
// DriverNameProblem calls it too short.
TEST(LeaderboardRequest, NamesAreCutToTwelveCharactersNotBytes) {
  EXPECT_EQ(CutDriverName("Fourteen_chars"), "Fourteen_cha");
  EXPECT_EQ(CutDriverName("twelve_chars"), "twelve_chars");
  EXPECT_EQ(DriverNameProblem(CutDriverName("\xC3\xBC")), TNameProblem::kTooShort);
  EXPECT_EQ(CutDriverName("J\xC3\xBCrgen O'Neil"), "J\xC3\xBCrgen O'Nei");
  // In normal form C, as the service keeps it: an accent typed apart joins its letter.
  EXPECT_EQ(CutDriverName("Rene\xCC\x81"), "Ren\xC3\xA9");
  // A truncated UTF-8 sequence comes back unchanged rather than cut or repaired.
  EXPECT_EQ(CutDriverName("ann\xC3"), "ann\xC3") << "not UTF-8: left for the rules to refuse";
  // Thirteen two-byte "ü" become twelve: 24 bytes are kept from 26, never half a character.
  EXPECT_EQ(CutDriverName("\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC"),
            "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC");
}

// No request is made here; only the built texts are compared. The query fields come in the order
// driver, trackname, laptime, mdfive, and mdfive is computed from the same name, track and time.
TEST(LeaderboardRequest, TextsAsLoggedAndAsSent) {
  const std::string base = "http://127.0.0.1:8642";
  const std::string check = LeaderboardCheckValue("ann", "Ruze", 61000);
  EXPECT_EQ(SubmitTimeText(base, "ann", "Ruze", 61000, false),
            base + "/leaderboards/qx_submittime.php?driver=ann&trackname=Ruze&laptime=61000&mdfive=" + check);
  EXPECT_EQ(LeaderboardText(base, "Ruze"), base + "/leaderboards/qx_leaderboard.php?trackname=Ruze");
}

// In the escaped form each UTF-8 byte becomes %XX (ü is %C3%BC), a space becomes %20 and an
// apostrophe %27. mdfive is still the check value of the unescaped name and track.
TEST(LeaderboardRequest, SpacesAndOtherCharactersAreEscapedButTheCheckValueCoversTheTypedText) {
  const std::string base = "http://h";
  const std::string name = "J\xC3\xBCrgen O'Nei";
  const std::string sent = SubmitTimeText(base, name, "Test Track", 0, true);
  EXPECT_EQ(sent, base + "/leaderboards/qx_submittime.php?driver=J%C3%BCrgen%20O%27Nei&trackname=Test%20Track"
                         "&laptime=0&mdfive=" + LeaderboardCheckValue(name, "Test Track", 0));
  EXPECT_EQ(LeaderboardText(base, "Test Track"), base + "/leaderboards/qx_leaderboard.php?trackname=Test%20Track");
  // &, = and , are escaped as well, so a typed value cannot start a new query field.
  EXPECT_EQ(EscapeForUrl("a&b=c,d"), "a%26b%3Dc%2Cd");
}

// The browser starts before the first name, so the first +1 gives "A". Stepping back from the
// first wraps to the last, and stepping on from the last wraps to the first. An empty list gives
// "".
TEST(LeaderboardClient, BrowsingWrapsRoundBothWays) {
  const std::vector<std::string> names = {"A", "B", "C"};
  TLeaderboardBrowser browser;
  EXPECT_EQ(browser.Step(+1, names), "A");
  EXPECT_EQ(browser.Step(-1, names), "C");  // back from the first: the last
  EXPECT_EQ(browser.Step(+1, names), "A");  // on from the last: the first
  EXPECT_EQ(browser.Step(+1, names), "B");
  EXPECT_EQ(browser.Step(+1, {}), "");
}

}  // namespace
