/*
 * Runs the track check for --check-track with no window: it loads the language and the named
 * track, checks it with no progress callback, prints the report, and turns the result into the
 * exit status.
 */
#include "shell/track_check_command.h"

#include <cstdio>

#include "core/game_language.h"
#include "core/game_state.h"
#include "progress/track_check.h"
#include "shell/command_line.h"
#include "shell/race_session.h"
#include "track/track.h"
#include "shell/command_messages.h"

int RunTrackCheckCommand(const CommandLineOptions& options) {
  LoadLanguage(options.lang.empty() ? "en" : options.lang);
  const std::string& name = options.checkTrack;
  EnsureRaceTrack();
  if (!Track->LoadTrack(name, 0)) {
    TellNoSuchTrack(name);
    return 2;
  }
  const TTrackCheckReport report = CheckTrack(TrackCheckCalls(nullptr));
  std::printf("Track check: %s\n%s\n", name.c_str(), TrackCheckText(report).c_str());
  return report.Sound() ? 0 : 1;
}
