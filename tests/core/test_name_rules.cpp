// The game's name rules row by row against server/tests/name_cases.txt, the table the
// leaderboard service's tests send over HTTP: what one side takes, the other takes too.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/name_rules.h"

namespace {

// Encodes one code point as UTF-8 in one to four bytes, chosen by its range; for example, U+00E9
// becomes 0xC3 then 0xA9.
std::string Utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
  return out;
}

// The table's escapes: \u{XXXX} a character, \xNN a byte.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\\u{") == 0) {
      const size_t end = text.find('}', i);
      out += Utf8(char32_t(std::stoul(text.substr(i + 3, end - i - 3), nullptr, 16)));
      // Leaves i on the closing brace, and the loop's ++i then steps past it.
      i = end;
    } else if (text.compare(i, 2, "\\x") == 0) {
      out += char(std::stoul(text.substr(i + 2, 2), nullptr, 16));
      // Skips the x and both hex digits; with the loop's ++i, all four characters of the escape
      // are consumed.
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// One table row: kind chooses driver or track rules, ok is the expected verdict, text is the name
// to test after unescaping, and line is the raw row, kept for failure messages.
struct NameCase {
  std::string kind;
  bool ok;
  std::string text;
  std::string line;
};

// Reads the tab-separated table under QX_SERVER_DIR, skipping blank lines and lines starting with
// #. The columns are kind, verdict, a repeat count and the text; the text is unescaped and
// repeated, so a count of 3 with "ab" gives "ababab". If the file is absent, no rows come back.
std::vector<NameCase> NameCases() {
  std::vector<NameCase> cases;
  std::ifstream in(std::string(QX_SERVER_DIR) + "/tests/name_cases.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, verdict, repeat, text;
    std::getline(fields, kind, '\t');
    std::getline(fields, verdict, '\t');
    std::getline(fields, repeat, '\t');
    std::getline(fields, text);
    std::string repeated;
    for (int n = std::stoi(repeat); n > 0; --n) repeated += Unescape(text);
    cases.push_back({kind, verdict == "ok", repeated, line});
  }
  return cases;
}

TEST(NameRules, EveryRowOfTheSharedTable) {
  const std::vector<NameCase> cases = NameCases();
  // An absent table yields no rows, so this check keeps the loop below from passing on nothing.
  ASSERT_GT(cases.size(), 20u) << "the case table was not found under " << QX_SERVER_DIR;
  for (const NameCase& c : cases) {
    // Any kind other than "driver" is checked against the track rules.
    const TNameProblem problem = c.kind == "driver" ? DriverNameProblem(c.text) : TrackNameProblem(c.text);
    EXPECT_EQ(problem == TNameProblem::kNone, c.ok) << c.line;
  }
}

// The player is told which: too short has a message of its own.
TEST(NameRules, WhatIsWrongWithAName) {
  // A name of only spaces counts as too short, a 13-character name is too long against
  // DriverNameLongest's 12, and a comma is a bad character.
  EXPECT_EQ(DriverNameProblem("a"), TNameProblem::kTooShort);
  EXPECT_EQ(DriverNameProblem("   "), TNameProblem::kTooShort);
  EXPECT_EQ(DriverNameProblem("Thirteen_char"), TNameProblem::kTooLong);
  EXPECT_EQ(DriverNameProblem("ann,bob"), TNameProblem::kBadCharacter);
  EXPECT_EQ(TrackNameProblem(""), TNameProblem::kTooShort);
  EXPECT_EQ(TrackNameProblem(std::string(252, 't')), TNameProblem::kTooLong);
  EXPECT_EQ(DriverNameLongest(), 12);
}

}  // namespace
