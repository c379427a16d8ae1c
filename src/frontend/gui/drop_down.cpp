/*
 * Helpers shared by the drop-down style boxes: one draws the box from skin pictures with its text,
 * one picks the y at which the box's panel opens, and one closes an open panel when a press lands.
 */
#include "frontend/gui/drop_down.h"

#include "frontend/gui/gui.h"
#include "frontend/gui/skin_images.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/image_font.h"

void kui_DrawDropDownBox(const kui_TGadget& box, const std::string& text, float x, float y) {
  SetColor(box.gColour[0], box.gColour[1], box.gColour[2]);
  ::SetAlpha(box.gAlpha);
  kui_DrawNineSlice(kui_SkinImage("/graphics/combobox.png"), x, y, box.gW, box.gH);
  // The arrow is drawn only when its skin picture loads. It sits 12 pixels in from the box's right
  // edge and 10 up from its bottom.
  if (TImage* arrow = kui_SkinImage("/graphics/combobox arrow.png")) DrawImage(arrow, x + box.gW - 12, y + box.gH - 10);
  SetImageFont(box.gFont);
  SetColor(box.gTextColour[0], box.gTextColour[1], box.gTextColour[2]);
  ::SetAlpha(box.gTextAlpha);
  DrawText(text, x + 5, y + 3);
}

float kui_DropDownY(float boxY, float boxH, float panelH) {
  const float below = boxY + boxH + 2;
  // The panel opens below with a 2-pixel gap unless that would pass the screen bottom. Example:
  // boxY 400, boxH 20, panelH 100 on a 480-high screen gives below 422; 522 > 480, so the result
  // is 400 - 2 - 100 = 298.
  return below + panelH > float(kui_GUI::ScreenHeight()) ? boxY - 2 - panelH : below;
}

bool kui_CloseOnPressOutside(kui_TGadget& panel) {
  if (panel.gHidden || !kui_GUI::ActiveGadget(&panel) || !kui_GUI::MouseDown()) return false;
  kui_PostEvent(KUI_EVENT_GADGETCLOSE, &panel, 0, 0, 0, &panel);
  panel.gHidden = 1;
  kui_GUI::SpendPress();
  return true;
}
