#include "frontend/lap_record_prompt.h"

#include "core/window_close.h"
#include "frontend/message_box.h"
#include "race/format_time.h"
#include "track/track.h"

namespace {

constexpr size_t kShortest = 2;
constexpr size_t kLongest = 12;

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the first count characters of UTF-8 text, and how many there were.
size_t CharacterBytes(const std::string& text, size_t count, size_t& found) {
  found = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (ContinuationByte(text[at])) continue;
    if (found == count) return at;
    ++found;
  }
  return text.size();
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string RecordHolderName(const std::string& typed) {
  const std::string name = Trimmed(typed);
  size_t characters = 0;
  const size_t bytes = CharacterBytes(name, kLongest, characters);
  if (characters < kShortest) return "";
  return name.substr(0, bytes);
}

void AskLapRecordHolder() {
  if (!Track) return;
  SetMessageBoxFieldText("");
  for (;;) {
    MessageBox("CMESSAGE_NEWRECORD", 0, FormatTime(Track->laprecord, 0), "", "", 1);
    if (WindowCloseRequested()) return;
    const std::string name = RecordHolderName(MessageBoxFieldText());
    if (!name.empty()) {
      Track->lapholder = name;
      return;
    }
    MessageBox("CMESSAGE_NAMETOOSHORT", 0);
  }
}
