#include "shell/game_window.h"

#include "core/game_state.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"

#include "core/settings.h"

namespace {
constexpr int kWindowHertz = 60;
}  // namespace

bool OpenGameWindow(const std::string& title) {
  UpdateScreenOffsets();
  SetGraphicsTitle(title);
  // Full screen asks for the saved depth and rate; a window for neither.
  const int depth = FullScreen ? static_cast<int>(LoadVariable(SettingsPath(), "bitdepth", 16, 32)) : 0;
  const int hertz = FullScreen ? static_cast<int>(LoadVariable(SettingsPath(), "hertz", 0, 1000)) : kWindowHertz;
  if (!Graphics(ScreenW, ScreenH, depth, hertz)) return false;
  // A full-screen mode may differ from the size asked for.
  ScreenW = GraphicsWidth();
  ScreenH = GraphicsHeight();
  UpdateScreenOffsets();
  SetClsColor(0, 0, 0);
  return true;
}
