/*
 * Picks the language code from the request, the saved setting or English, then reads the one
 * shared language file and makes that code current.
 */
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

int LoadLanguage(const std::string& code) {
  const int read = TLocale::LoadFromBLF(ResolveDataPath("Languages/QX.blf")) == 1 ? 1 : 0;
  if (!read) std::fprintf(stderr, "quorvex: %s\n", TLocale::LastError().c_str());
  // Runs even after a failed read, so the code is still made current and texts show as their keys.
  TLocale::SetCurrentLocale(code);
  return read;
}
