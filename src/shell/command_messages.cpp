/*
 * Writes the shared one-line errors to standard error; the called-off minutes come from the
 * headless race limit by whole-number division.
 */
#include "shell/command_messages.h"

#include <cstdio>

#include "core/game_state.h"
#include "shell/race_session.h"

void TellNoSuchTrack(const std::string& name) {
  std::fprintf(stderr, "quorvex: no track named '%s', built in or in %sTracks/\n", name.c_str(), SaveFolder.c_str());
}

void TellCalledOff() {
  std::fprintf(stderr, "quorvex: the race was called off after %d minutes of game time\n",
               kHeadlessRaceLimitMs / 60000);
}
