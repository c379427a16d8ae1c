/*
 * Reads the built-in credits file into CreditsLines, one entry per line, logging the start and the
 * end.
 */
#include "core/credits.h"

#include "core/game_state.h"
#include "core/log.h"
#include "platform/open_stream.h"

int LoadCredits() {
  Log("LoadCredits");
  StreamPtr file = ReadStream("incbin::Inc/Credits.txt");
  if (!file) return 0;
  // Cleared only once the stream has opened, so a failed read keeps the earlier lines.
  CreditsLines.clear();
  while (!file->Eof()) CreditsLines.push_back(file->ReadLine());
  file->Close();
  Log("CreditsLoaded");
  return 1;
}
