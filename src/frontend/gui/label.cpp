/*
 * Builds and lays out text labels. Create adopts a new kui_TLabel. Each setter stores its value
 * and calls Refresh, which wraps gOrigText into the lines of gText and computes each line's
 * offsets into gTX and gTY. Render only draws those cached lines, so a change made without a
 * setter shows only after the next Refresh. kui_MakeLabel builds a label from a skin element's
 * attributes.
 */
#include "frontend/gui/label.h"

#include <memory>
#include <sstream>

#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/gadget_types.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/skin_file.h"
#include "platform/draw.h"
#include "platform/draw_state.h"

kui_TLabel* kui_TLabel::Create(const std::string& name, const std::string& text, float x, float y, float w, float h,
                               int xAlign, int yAlign, kui_TGadget* parent) {
  // The GUI owns the label from here; it lives until kui_GUI::Reset.
  kui_TLabel* label = kui_GUI::Adopt(std::make_unique<kui_TLabel>());
  label->PopulateGadget(name, x, y, w, h, parent);
  label->gXAlign = xAlign;
  label->gYAlign = yAlign;
  // SetText runs the first Refresh after both alignments are stored, so the first layout already
  // uses them.
  label->SetText(text);
  return label;
}

void kui_TLabel::SetText(const std::string& text) {
  gOrigText = text;
  Refresh();
}

void kui_TLabel::SetXAlign(int align) {
  gXAlign = align;
  Refresh();
}

void kui_TLabel::SetYAlign(int align) {
  gYAlign = align;
  Refresh();
}

void kui_TLabel::SetBackground(int flag) {
  gBackground = flag;
  Refresh();
}

void kui_TLabel::SetDimensions(float w, float h) {
  gW = w;
  gH = h;
  Refresh();
}

void kui_TLabel::WrapLines(int limit) {
  gText.clear();
  // A zero width turns wrapping off: the whole text, line feeds included, stays one line.
  if (int(gW) == 0) {
    gText.push_back(gOrigText);
    return;
  }
  // A line feed always starts a new line; within a paragraph words wrap at the width.
  std::istringstream paragraphs(gOrigText);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph, '\n')) {
    std::istringstream words(paragraph);
    std::string line, word;
    // Splitting on single spaces yields empty words for doubled spaces, so "a  b" rebuilds as "a
    // b" while it fits.
    while (std::getline(words, word, ' ')) {
      // The first word of a line is taken even when wider than the limit, so a long word overflows
      // rather than looping.
      if (line.empty()) {
        line = word;
      } else if (TextWidth(line + " " + word) <= limit) {
        line += " " + word;
      } else {
        gText.push_back(line);
        line = word;
      }
    }
    // Every paragraph pushes its last line, so an empty paragraph between two line feeds stays a
    // blank line; a trailing line feed adds none.
    gText.push_back(line);
  }
  // Empty text reads no paragraph at all, so one empty line is added to keep the layout at least
  // one line long.
  if (gText.empty()) gText.push_back("");
}

void kui_TLabel::Refresh() {
  const kui_FontScope font(gFont);
  const int b = gBackground ? 2 : 0;
  const int lh = TextHeight("");
  // With a background, the text wraps 4 pixels narrower, leaving the 2-pixel border b on each
  // side.
  WrapLines(gBackground ? int(gW) - 4 : int(gW));
  const int lines = int(gText.size());
  // Lines sit 3 pixels apart, with no gap after the last: a line height of 12 over 3 lines gives
  // 15 * 3 - 3 = 42.
  const int total = (lh + 3) * lines - 3;
  int y0 = b;
  // Centred: with gH 60 and total 42, y0 = 30 - 21 = 9; total / 2 is integer division.
  if (gYAlign == 1) y0 = int(gH / 2 - float(total / 2));
  if (gYAlign == 2) y0 = int(gH - float(total + b));
  gTX.assign(size_t(lines), b);
  gTY.assign(size_t(lines), 0);
  for (int i = 0; i < lines; ++i) {
    const int width = TextWidth(gText[size_t(i)]);
    gTY[size_t(i)] = y0 + (lh + 3) * i;
    if (gXAlign == 1) gTX[size_t(i)] = int(gW / 2) - width / 2;
    // Centred lines ignore b; right-aligned lines end b pixels from the right edge. Lines aligned
    // left keep b from the assign above.
    if (gXAlign == 2) gTX[size_t(i)] = int(gW - float(b + width));
  }
}

void kui_TLabel::Render(float parentX, float parentY) {
  if (gHidden) return;
  // The position is truncated to whole pixels so the text is not drawn on fractional coordinates.
  const float x = float(int(parentX + gX)), y = float(int(parentY + gY));
  if (gBackground) {
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    DrawRect(x, y, float(int(gW)), float(int(gH)));
  }
  UseFont();
  SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
  ::SetAlpha(gTextAlpha);
  for (size_t i = 0; i < gText.size(); ++i) DrawText(gText[i], x + float(gTX[i]), y + float(gTY[i]));
  // Children render after the label's own text and background, so they draw on top.
  kui_TGadget::Render(parentX, parentY);
}

kui_TGadget* kui_MakeLabel(const kui_TSkinElement& e) {
  xmlTextReaderPtr r = e.reader;
  kui_TLabel* label = kui_TLabel::Create(e.name, e.text, float(e.x), float(e.y), float(e.w), float(e.h),
                                         kui_ToInt(XmlAttribute(r, "xalign")), kui_ToInt(XmlAttribute(r, "yalign")),
                                         e.parent);
  // Only the exact value "true" turns the background on.
  if (XmlAttribute(r, "background") == "true") label->SetBackground(1);
  return label;
}
