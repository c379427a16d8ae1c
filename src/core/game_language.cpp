#include "core/game_language.h"

#include <cstdio>

#include "locale/locale.h"
#include "core/game_state.h"
#include "core/settings.h"

std::string ChooseLanguage(const std::string& requested) {
  if (!requested.empty()) return requested;
  const std::string saved = LoadTextVariable(SettingsPath(), "language");
  return saved.empty() ? "en" : saved;
}

void LoadLanguage(const std::string& code) {
  if (TLocale::LoadFromBLF(ResolveDataPath("Languages/QX.blf")) != 1) {
    std::fprintf(stderr, "quorvex: %s\n", TLocale::LastError().c_str());
  }
  TLocale::SetCurrentLocale(code);
}
