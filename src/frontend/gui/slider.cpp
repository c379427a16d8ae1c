/*
 * Implements a slider that keeps its thumb position and integer value in step. The track begins
 * kMargin pixels in from the gadget's start (gSX, gSY) and runs gSLen pixels; UpdateUnitLength
 * turns the range and increment into pixels per step (gUnit), and UpdateBarPos turns gValue into
 * the thumb's start, gStart. A press picks a part once: dragging the thumb takes the nearest step,
 * and a press on the track on either side moves one increment when released. Create must set the
 * range before the value, because SetValue clamps to the range.
 */
#include "frontend/gui/slider.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "frontend/gui/gadget_types.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/gui_input.h"
#include "frontend/gui/skin_file.h"
#include "frontend/gui/skin_images.h"
#include "platform/draw.h"
#include "platform/draw_state.h"

namespace {

constexpr const char* kTrackImage = "/graphics/scrollback.png";
constexpr const char* kVThumb = "/graphics/vscrollbar.png";
constexpr const char* kHThumb = "/graphics/hscrollbar.png";
constexpr int kMargin = 7;

}  // namespace

kui_TSlider* kui_TSlider::Create(const std::string& name, float x, float y, int length, int horizontal, int start,
                                 int end, int inc, kui_TGadget* parent) {
  if (name.empty()) return nullptr;
  kui_TSlider* slider = kui_GUI::Adopt(std::make_unique<kui_TSlider>());
  slider->gAlign = horizontal ? HORIZ_ALIGN : VERT_ALIGN;
  if (horizontal) {
    // The thickness across is fixed at 15 pixels, whatever the length.
    slider->PopulateGadget(name, x, y, float(length), 15, parent);
    slider->gSX = int(x) + kMargin;
    slider->gSY = int(y);
  } else {
    slider->PopulateGadget(name, x, y, 15, float(length), parent);
    slider->gSX = int(x);
    slider->gSY = int(y) + kMargin;
  }
  // Margins come off both ends: a length of 114 leaves a 100-pixel track.
  slider->gSLen = length - 2 * kMargin;
  slider->SetRange(start, end);
  slider->SetIncrement(inc);
  slider->SetValue(start);
  return slider;
}

void kui_TSlider::RefreshSkin() {
  kui_LoadSkinImage(kTrackImage, kui_Cut::Whole);
  kui_LoadSkinThumb(kVThumb, true);
  kui_LoadSkinThumb(kHThumb, false);
}

void kui_TSlider::SetRange(int start, int end) {
  gStartVal = start;
  // An end below the start collapses the range: (10, 3) gives 10 to 10.
  gEndVal = std::max(start, end);
  UpdateUnitLength();
}

void kui_TSlider::SetIncrement(int inc) {
  // A negative increment counts by its size; a zero one is kept but treated as 1 wherever a step
  // is taken.
  gInc = std::abs(inc);
  UpdateUnitLength();
}

// Pixels per step; a step is one increment of value, so thumb and value always agree.
void kui_TSlider::UpdateUnitLength() {
  const int inc = gInc > 0 ? gInc : 1;
  const float steps = float(gEndVal - gStartVal) / float(inc);
  // With a 100-pixel track, range 0 to 10 and increment 2 there are 5 steps of 20 pixels; steps
  // can be fractional (increment 3 gives 30 pixels each), and an empty range uses the whole track.
  gUnit = steps > 0 ? float(gSLen) / steps : float(gSLen);
  UpdateBarPos();
}

void kui_TSlider::UpdateBarPos() {
  const int inc = gInc > 0 ? gInc : 1;
  const float along = gUnit * float(gValue - gStartVal) / float(inc);
  if (gAlign == HORIZ_ALIGN) {
    // The thumb is centred on the value's point: value 4 in that example gives along 40, so gStart
    // is gSX + 40 - 7 for a 14-pixel thumb.
    gStart = int(float(gSX) + along - float(gLength / 2));
  } else {
    // Vertically the distance is measured up from the track's bottom, so the start value sits at
    // the bottom.
    gStart = int(float(gSY + gSLen) - along - float(gLength / 2));
  }
}

void kui_TSlider::SetValue(int value) {
  gValue = std::clamp(value, gStartVal, gEndVal);
  UpdateBarPos();
  // The event is posted even when the clamped value has not changed.
  kui_PostEvent(KUI_EVENT_GADGETACTION, this, gValue);
}

void kui_TSlider::SetPosition(float p) {
  int steps = gUnit > 0 ? int(p / gUnit) : 0;
  // Rounds to the nearest step: with 20-pixel steps, p = 50 stays at 2 steps while p = 51 goes to
  // 3, which is value 6 with increment 2.
  if (gUnit > 0 && p - float(steps) * gUnit > gUnit / 2) ++steps;
  const int inc = gInc > 0 ? gInc : 1;
  // p counts from the top of a vertical track, so steps there come down from the end value.
  SetValue(gAlign == HORIZ_ALIGN ? gStartVal + steps * inc : gEndVal - steps * inc);
  kui_PostEvent(KUI_EVENT_GADGETACTION, this, gValue);
}

void kui_TSlider::MoveGadget(float dx, float dy) {
  kui_TGadget::MoveGadget(dx, dy);
  // The track origin moves with the gadget so the thumb follows it; any fraction of the move is
  // truncated.
  gSX += int(dx);
  gSY += int(dy);
  UpdateBarPos();
}

float kui_TSlider::MouseAlong() const {
  kui_TInput& input = kui_GUI::Input();
  return gAlign == HORIZ_ALIGN ? float(input.MouseX()) - (gScreenX - gX) : float(input.MouseY()) - (gScreenY - gY);
}

void kui_TSlider::UpdateMouseOver() {
  kui_GUI::SetCursor(1);
  kui_TGadget::UpdateMouseOver();
}

void kui_TSlider::UpdateMouseDown() {
  kui_GUI::SetCursor(2);
  kui_TGadget::UpdateMouseDown();
  const float m = MouseAlong();
  // The part is chosen only at the start of a press, so dragging the mouse off the thumb keeps
  // dragging it.
  if (gPart == NO_PART) {
    if (m >= float(gStart) && m < float(gStart + gLength)) {
      gPart = BAR_PART;
    } else if (gAlign == HORIZ_ALIGN) {
      gPart = m < float(gStart) ? BIGDEC_PART : BIGINC_PART;
    } else {
      // On a vertical slider the area above the thumb is toward the end value, so it steps up.
      gPart = m < float(gStart) ? BIGINC_PART : BIGDEC_PART;
    }
  }
  // The mouse is taken as the thumb's centre, made relative to the track start before rounding to
  // a step.
  if (gPart == BAR_PART) SetPosition(m - float(gAlign == HORIZ_ALIGN ? gSX : gSY));
}

void kui_TSlider::UpdateMouseRelease() {
  kui_TGadget::UpdateMouseRelease();
  if (gPart == BIGDEC_PART) SetValue(gValue - gInc);
  if (gPart == BIGINC_PART) SetValue(gValue + gInc);
  // Clearing the part lets the next press choose again.
  gPart = NO_PART;
}

bool kui_TSlider::StepByKey(int dx, int dy) {
  // Up gives a negative dy, so it is negated to step up; a key along the other axis returns false.
  const int step = gAlign == HORIZ_ALIGN ? dx : -dy;
  if (step == 0) return false;
  SetValue(gValue + step * (gInc > 0 ? gInc : 1));
  return true;
}

void kui_TSlider::Render(float parentX, float parentY) {
  if (gHidden) return;
  const float ox = float(int(parentX)), oy = float(int(parentY));
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  if (TImage* track = kui_SkinImage(kTrackImage)) {
    DrawImageRect(track, ox + float(int(gX)), oy + float(int(gY)), float(int(gW)), float(int(gH)));
  }
  if (gAlign == HORIZ_ALIGN) {
    // The thumb is placed at gStart along the track and at gSX or gSY across it.
    kui_DrawThumb(kHThumb, false, ox + float(gStart), oy + float(gSY), float(gLength));
  } else {
    kui_DrawThumb(kVThumb, true, ox + float(gSX), oy + float(gStart), float(gLength));
  }
  kui_TGadget::Render(parentX, parentY);
}

kui_TGadget* kui_MakeSlider(const kui_TSkinElement& e) {
  xmlTextReaderPtr r = e.reader;
  // Any non-zero align makes the slider horizontal.
  return kui_TSlider::Create(e.name, float(e.x), float(e.y), kui_ToInt(XmlAttribute(r, "length")),
                             kui_ToInt(XmlAttribute(r, "align")), kui_ToInt(XmlAttribute(r, "start")),
                             kui_ToInt(XmlAttribute(r, "end")), kui_ToInt(XmlAttribute(r, "inc")), e.parent);
}
