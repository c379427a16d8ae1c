/*
 * Saves a newly chosen language and restarts the program in it, reopening the database if the
 * restart fails.
 */
#include "shell/language_change.h"

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/settings.h"
#include "frontend/message_box.h"
#include "frontend/options_screen.h"
#include "locale/locale.h"
#include "platform/restart.h"

int RestartInLanguage(const std::string& code) {
  if (code.empty() || code == TLocale::GetCurrentLocale()) return 0;
  // A failed options save is only reported; only a failed language save stops the change.
  if (!SaveOptions()) MessageBox("CMESSAGE_OPTIONSNOTSAVED", 0);
  if (!SaveSetting("language", code)) {
    MessageBox("CMESSAGE_OPTIONSNOTSAVED", 0);
    return 0;
  }
  Log("Language changed in the options: restarting in " + code);
  CloseGameDb();
  // The language just picked rules, and the settings window has been seen already.
  DropProgramOption("--lang");
  AddProgramOption("--no-settings-window");
  RestartProgram();
  Log("The game could not start again; it carries on in " + TLocale::GetCurrentLocale(), 1);
  // RestartProgram returned, so the game carries on: the database closed before the restart is
  // opened again.
  OpenGameDb(SaveFolder + "Database/QX.db");
  return 0;
}
