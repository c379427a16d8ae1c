// Fuzz target: the language file read by TLocale::LoadFromBLF, as the game loads
// "Languages/QX.blf", then looked up the way the screens look up their texts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "locale/locale.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzFile("Languages/QX.blf", data, size);
  TLocale::Clear();
  const int loaded = TLocale::LoadFromBLF(path);
  TLocale::SetCurrentLocale("de");
  for (const char* key : {"settings_Language", "Tag_NationId", "CMESSAGE_CANNOTCONNECT", ""}) {
    const std::string text = TLocale::getText(key);
    if (loaded != 1 && !text.empty() && text.find(key) == std::string::npos) std::abort();
    TLocale::getValue(key, "fr");
  }
  for (const std::string& code : TLocale::getLocales()) TLocale::getText("settings_Language", code);
  return 0;
}
