#include "frontend/skin_setup.h"

#include "core/game_language.h"
#include "core/game_state.h"
#include "core/settings.h"
#include "frontend/gui/gui.h"
#include "platform/graphics.h"
#include "platform/draw_state.h"
#include "platform/image_font.h"

namespace {

// Engine.ini keeps colours as "$AARRGGBB"; the toolkit takes "RRGGBB".
std::string SkinHex(const std::string& key, const std::string& fallback) {
  const std::string text = LoadEngineText(key);
  return text.size() >= 6 ? text.substr(text.size() - 6) : fallback;
}

}  // namespace

void LoadInterface(const std::string& language, bool settingsWindow) {
  LoadLanguage(language);
  SetMaskColor(255, 0, 255);
  // Every font made from here on borrows the characters it lacks from the fall-back face.
  SetFallbackFont("incbin::Inc/fallback.ttf");
  kui_GUI::LoadSkin(ResolveDataPath("Skin"));
  // The game's own "Default" and "Large" come before the panels are read, so every gadget
  // is made with them.
  const bool english = language == "en";
  kui_GUI::AddFont("Default", english ? "goodtime.ttf" : "trebucbd.ttf", 14);
  kui_GUI::AddFont("Large", english ? "goodtime.ttf" : "trebucbd.ttf", english ? 24 : 26);
  kui_GUI::LoadSkinFiles();
  kui_SetSkinColours(SkinHex("colpanel", "16243C"), SkinHex("colbutton", "2A5A96"), SkinHex("coltext", "FFFFFF"),
                     LoadEngineVariable("panalpha", 0, 1), SkinHex("col4", "5FD0FF"));
  if (!settingsWindow) kui_SetResolution(GraphicsWidth(), GraphicsHeight());
  kui_GUI::SetRes(GraphicsWidth(), GraphicsHeight(), 0);
}
