/*
 * Builds a search box: a box drawn like a drop-down that opens a floating kui_TSearchPanel holding
 * a text field, a results table and an optional None button. The panel is registered as an extra,
 * so Refresh draws and updates it. Text typed in the field calls the box's gSearch callback
 * through Search, and the callback can refill the table with ClearResults and AddResult. Choosing
 * a row or None copies its text, data and extra back to the box, closes the panel and posts
 * KUI_EVENT_GADGETSELECT from the box. While open, the panel is the active gadget.
 */
#include "frontend/gui/search_box.h"

#include <memory>

#include "frontend/gui/button.h"
#include "frontend/gui/drop_down.h"
#include "frontend/gui/gadget_types.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/skin_file.h"
#include "frontend/gui/skin_images.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "locale/locale.h"
#include "platform/draw_state.h"

kui_TSearchBox* kui_TSearchBox::Create(const std::string& name, const std::string& text, float x, float y, float w,
                                       float h, float panelW, float panelH, int rowHeight, int withNone,
                                       kui_TGadget* parent) {
  // An empty name gives null, and kui_MakeSearchBox passes that null on.
  if (name.empty()) return nullptr;
  kui_TSearchBox* box = kui_GUI::Adopt(std::make_unique<kui_TSearchBox>());
  box->PopulateGadget(name, x, y, w, h, parent);
  box->gText = text;
  box->gDefText = text;
  // A panel width, height or row height of 0 or less falls back to the box's width, 200 and 20.
  box->gPanel = kui_TSearchPanel::Create(box, panelW > 0 ? panelW : w, panelH > 0 ? panelH : 200,
                                         rowHeight > 0 ? rowHeight : 20, withNone);
  return box;
}

void kui_TSearchBox::Search(const std::string& text) {
  // With no callback set, typing searches nothing.
  if (gSearch) gSearch(*this, text);
}

void kui_TSearchBox::ClearResults() { gPanel->gResults->ClearItems(); }

void kui_TSearchBox::AddResult(const std::string& text, int data, std::any extra) {
  gPanel->gResults->AddItem({text}, data, std::move(extra));
}

void kui_TSearchBox::Open() {
  // The x position is truncated to a whole pixel; kui_DropDownY chooses y from the box's position
  // and height and the panel's height.
  gPanel->Activate(float(int(gScreenX)), kui_DropDownY(gScreenY, gH, gPanel->gH));
  // Activate has already posted a KUI_EVENT_GADGETOPEN from the panel; this second one comes from
  // the box and carries the panel.
  kui_PostEvent(KUI_EVENT_GADGETOPEN, this, 1, 0, 0, static_cast<kui_TGadget*>(gPanel));
}

void kui_TSearchBox::Close() {
  gPanel->gHidden = 1;
  gPanel->Deactivate();
}

void kui_TSearchBox::Render(float parentX, float parentY) {
  if (gHidden) return;
  kui_DrawDropDownBox(*this, gText, float(int(parentX + gX)), float(int(parentY + gY)));
  kui_TGadget::Render(parentX, parentY);
}

void kui_TSearchBox::UpdateMouseOver() {
  kui_GUI::SetCursor(1);
  kui_TGadget::UpdateMouseOver();
}

void kui_TSearchBox::UpdateMouseDown() {
  kui_GUI::SetCursor(2);
  kui_TGadget::UpdateMouseDown();
}

void kui_TSearchBox::UpdateMouseRelease() {
  Open();
  kui_TGadget::UpdateMouseRelease();
}

kui_TSearchPanel* kui_TSearchPanel::Create(kui_TSearchBox* box, float w, float h, int rowHeight, int withNone) {
  kui_TSearchPanel* panel = kui_GUI::Adopt(std::make_unique<kui_TSearchPanel>());
  // Every part is named from the box's name plus a suffix: ":Panel", ":Search", ":Results",
  // ":None".
  panel->PopulateGadget(box->gName + ":Panel", 0, 0, w, h, nullptr);
  panel->gHidden = 1;
  panel->gBox = box;
  panel->SetChildEvents(1);
  // As a visible extra, the open panel keeps Refresh from updating the screen below.
  kui_GUI::AddExtra(panel);
  panel->gField = kui_TTextField::Create(box->gName + ":Search", "", 5, 5, w - 10, 20, 1, panel);
  panel->gField->gSearchHandler = [box](const std::string& text) { box->Search(text); };
  // None takes 25 pixels at the bottom. Example: with h 200, the table runs 140 high from y 30,
  // and None sits at y 175.
  const float noneRoom = withNone ? 25 : 0;
  panel->gResults = kui_TTable::Create(box->gName + ":Results", 5, 30, h - 35 - noneRoom, "", int(w) - 10, nullptr,
                                       0, rowHeight, 0, panel);
  if (withNone) {
    panel->gNone = kui_TButton::Create(box->gName + ":None", TLocale::getText("None"), 5, h - 25, w - 10, 20, panel);
  }
  return panel;
}

void kui_TSearchPanel::Activate(float x, float y) {
  gX = x;
  gY = y;
  gHidden = 0;
  // Holding the active gadget makes ActiveGadget false for every other gadget while the panel is
  // open.
  kui_GUI::SetActiveGadget(this);
  kui_PostEvent(KUI_EVENT_GADGETOPEN, this, 1);
}

void kui_TSearchPanel::Deactivate() {
  kui_GUI::ClearActiveGadget();
  gState = IDLE_STATE;
  kui_PostEvent(KUI_EVENT_GADGETCLOSE, this, 0);
}

void kui_TSearchPanel::Choose(int row) {
  kui_TSearchBox& box = *gBox;
  // Row -1 (None) restores the default text with data 0 and an empty extra.
  box.gText = row >= 0 ? gResults->GetText(row, 0) : box.gDefText;
  box.gData = row >= 0 ? gResults->GetData(row) : 0;
  box.gExtra = row >= 0 ? gResults->GetExtra(row) : std::any();
  gHidden = 1;
  Deactivate();
  // The event comes from the box and carries the chosen row, -1 for None, in its y field.
  kui_PostEvent(KUI_EVENT_GADGETSELECT, gBox, box.gData, 0, row, box.gExtra);
}

void kui_TSearchPanel::Update(float parentX, float parentY) {
  kui_TGadget::Update(parentX, parentY);
  // Works on a copy, so whatever Choose does to the panel's events cannot disturb this loop.
  const std::vector<kui_TEvent> events = gChildEvents;
  for (const kui_TEvent& event : events) {
    if (event.gID != KUI_EVENT_GADGETSELECT) continue;
    // A select event from the results table carries its row in gY.
    if (event.gSource == gResults) Choose(event.gY);
    if (gNone && event.gSource == gNone) Choose(-1);
  }
  kui_CloseOnPressOutside(*this);
}

void kui_TSearchPanel::Render(float parentX, float parentY) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  kui_DrawNineSlice(kui_SkinImage("/graphics/menu.png"), parentX + gX, parentY + gY, gW, gH);
  kui_TGadget::Render(parentX, parentY);
}

kui_TGadget* kui_MakeSearchBox(const kui_TSkinElement& e) {
  xmlTextReaderPtr r = e.reader;
  kui_TSearchBox* box = kui_TSearchBox::Create(
      e.name, e.text, float(e.x), float(e.y), float(e.w), float(e.h), float(kui_ToInt(XmlAttribute(r, "pw"))),
      float(kui_ToInt(XmlAttribute(r, "ph"))), kui_ToInt(XmlAttribute(r, "ih")),
      XmlAttribute(r, "null") == "true" || XmlAttribute(r, "null") == "1", e.parent);
  // The icon width is set only when the attribute is present and the box was created.
  if (box && kui_HasAttribute(r, "iconwidth")) box->gIconWidth = kui_ToInt(XmlAttribute(r, "iconwidth"));
  return box;
}
