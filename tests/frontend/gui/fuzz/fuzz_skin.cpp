// Fuzz target: the skin's files through the toolkit's reader, as the game loads a skin. The
// input is served as the fonts file, a panel file and a screen file at once; the gadgets it
// makes are recoloured, placed for a larger window and drawn for a frame on every screen.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/gui/gui.h"
#include "frontend/gui/gui_input.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "support/fuzz_support.h"

namespace {

// The skin's fonts file names the built-in faces; a font of the system stands in for them.
void ServeFonts() {
  static const std::vector<uint8_t> face = [] {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  RegisterEmbeddedFile("Inc/trebucbd.ttf", face.data(), face.size());
  RegisterEmbeddedFile("Inc/goodtime.ttf", face.data(), face.size());
}

void SetUp() {
  static kui_TNoInput input;
  SetHeadlessGraphics(true);
  UseVirtualClock(0);
  ServeFonts();
  kui_GUI::SetInput(&input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (SetUp(), true);
  (void)ready;
  const std::string skin = FuzzFolder() + "Skin";
  WriteFuzzFile("Skin/Fonts/Fonts.xml", data, size);
  WriteFuzzFile("Skin/Panels/fuzz.xml", data, size);
  WriteFuzzFile("Skin/Screens/fuzz.xml", data, size);
  kui_GUI::Reset();
  kui_GUI::SetRes(800, 600, 0);
  kui_GUI::LoadSkin(skin);
  kui_GUI::LoadSkinFiles();
  kui_SetSkinColours("203040", "405060", "FFFFFF", 0.8f, "FFE0C0");
  kui_SetResolution(1024, 768);
  for (kui_TScreen* screen : kui_GUI::Screens()) {
    kui_ShowScreen(screen, 0);
    kui_GUI::Refresh();
  }
  kui_GUI::Reset();
  return 0;
}
