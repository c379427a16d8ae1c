// Recolouring the whole skin at once, and placing the 800 x 600 layout in a larger window.
#include "frontend/gui/gui.h"
#include "frontend/gui/gui_state.h"
#include "frontend/gui/progress_bar.h"
#include "frontend/gui/table.h"

namespace {

struct TSkinColours {
  std::string panelHex, buttonHex, textHex;
  float alpha = 1;
};

bool Owns(int own, int colour) { return (own & colour) != 0; }

// The skin's colour, text colour and alpha, except those the skin file gave the gadget.
void Recolour(kui_TGadget* g, const std::string& colourHex, const std::string& textHex, const float* alpha) {
  if (!Owns(g->gOwnColours, kui_TGadget::OWN_COLOUR)) g->HexColour(colourHex);
  if (!Owns(g->gOwnColours, kui_TGadget::OWN_TEXTCOLOUR)) g->HexTextColour(textHex);
  if (alpha && !Owns(g->gOwnColours, kui_TGadget::OWN_ALPHA)) g->SetAlpha(*alpha);
}

// A table's rows, column by column, a shade darker than the panels. The skin file's own
// colours for a table are those of its first column's rows.
void RecolourRows(kui_TTable* table, const TSkinColours& c) {
  kui_RGB panel{255, 255, 255};
  kui_ParseHexColour(c.panelHex, panel);
  for (int i = 0; i < table->CountColumns(); ++i) {
    const int own = i == 0 ? table->gOwnColours : 0;
    if (!Owns(own, kui_TGadget::OWN_COLOUR)) {
      table->SetColour(int(panel[0] * 0.9), int(panel[1] * 0.9), int(panel[2] * 0.9), 0, i);
    }
    if (!Owns(own, kui_TGadget::OWN_TEXTCOLOUR)) table->HexTextColour(c.textHex, 0, i);
    if (!Owns(own, kui_TGadget::OWN_ALPHA)) table->SetAlpha(c.alpha, 0, i);
  }
}

void ColourDescendants(kui_TGadget* gadget, const TSkinColours& c) {
  for (kui_TGadget* child : gadget->gChildren) {
    if (dynamic_cast<kui_TProgressBar*>(child)) {
      if (!Owns(child->gOwnColours, kui_TGadget::OWN_TEXTCOLOUR)) child->HexTextColour("000000");
    } else if (auto* table = dynamic_cast<kui_TTable*>(child)) {
      RecolourRows(table, c);
    } else {
      Recolour(child, c.buttonHex, c.textHex, nullptr);
    }
    ColourDescendants(child, c);
  }
}

}  // namespace

int kui_SetSkinColours(const std::string& panelHex, const std::string& buttonHex, const std::string& textHex,
                       float alpha, const std::string& tintHex) {
  kui_RGB tint{255, 255, 255};
  if (kui_ParseHexColour(tintHex, tint)) kui_GUI::SetTint(tint);
  const TSkinColours colours{panelHex, buttonHex, textHex, alpha};
  for (kui_TGadget* panel : kui_GUI::Panels()) {
    Recolour(panel, panelHex, textHex, &alpha);
    ColourDescendants(panel, colours);
  }
  for (kui_TGadget* extra : kui_GUI::Extras()) {
    Recolour(extra, buttonHex, textHex, nullptr);
    ColourDescendants(extra, colours);
  }
  return 0;
}

int kui_SetResolution(int width, int height) {
  kui_GUI::SetRes(width, height, 0);
  const int x = width > 800 ? (width - 800) / 2 : 0;
  const int y = height > 600 ? (height - 600) / 2 : 0;
  // A new size moves the panels on from where the last one put them. Nested panels move with
  // their parents: moving them again would push them out of place.
  kui_TGUIState& state = kui_State();
  const int dx = x - state.layoutX, dy = y - state.layoutY;
  state.layoutX = x;
  state.layoutY = y;
  for (kui_TGadget* panel : kui_GUI::Panels()) {
    if (!panel->gParent) panel->MoveGadget(float(dx), float(dy));
  }
  return 0;
}
