/*
 * Asks for the new lap record holder's name in the message box's text field, repeating after a
 * name that is too short. The loop ends once a name is stored on the track or the window is asked
 * to close.
 */
#include "frontend/lap_record_prompt.h"

#include "core/controls.h"
#include "core/window_close.h"
#include "frontend/message_box.h"
#include "platform/utf8.h"
#include "race/format_time.h"
#include "track/track.h"

namespace {

constexpr size_t kShortest = 2;
constexpr size_t kLongest = 12;

}  // namespace

// "  Al  " gives "Al", while " A " leaves one character and gives "".
std::string RecordHolderName(const std::string& typed) {
  const std::string name = TrimBlanks(typed);
  if (CountCharacters(name) < kShortest) return "";
  return FirstCharacters(name, kLongest);
}

void AskLapRecordHolder(int player) {
  if (!Track) return;
  SetMessageBoxFieldText("");
  // The question names a player only when two or more players are at the controls.
  const char* question = PlayersAtControls() < 2 ? "CMESSAGE_NEWRECORD"
                         : player == 2           ? "CMESSAGE_NEWRECORD_P2"
                                                 : "CMESSAGE_NEWRECORD_P1";
  for (;;) {
    MessageBox(question, 0, FormatTime(Track->laprecord, 0), "", "", 1);
    // Closing the window leaves lapholder unchanged.
    if (WindowCloseRequested()) return;
    const std::string name = RecordHolderName(MessageBoxFieldText());
    if (!name.empty()) {
      Track->lapholder = name;
      return;
    }
    MessageBox("CMESSAGE_NAMETOOSHORT", 0);
  }
}
