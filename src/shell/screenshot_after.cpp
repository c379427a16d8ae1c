/*
 * Saves the whole window as a PNG. It can also install a flip hook that takes the shot once the
 * game clock reaches a given millisecond, and then ends the process.
 */
#include "shell/screenshot_after.h"

#include <cstdio>
#include <cstdlib>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap_codecs.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"

int SaveScreenshot(const std::string& file) {
  return SavePixmapPNG(GrabPixmap(0, 0, GraphicsWidth(), GraphicsHeight()), file, 5);
}

void InstallScreenshotAfter(int afterMs, const std::string& file) {
  SetFlipHook([afterMs, file] {
    RefreshGameTime();
    // Flips before afterMs return at once. The first flip at or past it takes the shot and exits,
    // so the hook acts only once.
    if (GameTime < afterMs) return;
    const int saved = SaveScreenshot(file);
    if (!saved) std::fprintf(stderr, "quorvex: could not write the screenshot %s\n", file.c_str());
    Log(saved ? "Screenshot saved: " + file : "Screenshot could not be saved: " + file);
    // The run ends here, so it ends the way Main would: the database closed first.
    CloseGameDb();
    CloseLogFile();
    std::exit(saved ? 0 : 1);
  });
}
