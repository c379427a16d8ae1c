#include "shell/game_window.h"

#include "core/game_state.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"

namespace {
constexpr int kFullScreenDepth = 32;
constexpr int kHertz = 60;
}  // namespace

bool OpenGameWindow(const std::string& title) {
  UpdateScreenOffsets();
  SetGraphicsTitle(title);
  if (!Graphics(ScreenW, ScreenH, FullScreen ? kFullScreenDepth : 0, kHertz)) return false;
  // A full-screen mode may differ from the size asked for.
  ScreenW = GraphicsWidth();
  ScreenH = GraphicsHeight();
  UpdateScreenOffsets();
  SetClsColor(0, 0, 0);
  return true;
}
