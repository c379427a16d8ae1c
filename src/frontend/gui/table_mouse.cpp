// The table and the mouse: the row and column under it, the wheel, and choosing a row.
#include <algorithm>

#include "frontend/gui/gui.h"
#include "frontend/gui/gui_input.h"
#include "frontend/gui/scroll_bar.h"
#include "frontend/gui/table.h"

// Uses screen coordinates. The band runs below the heading (RowsTop) down to the gadget's bottom
// edge, across its full width.
bool kui_TTable::MouseInRows() const {
  kui_TInput& input = kui_GUI::Input();
  const int x = int(gScreenX), top = int(gScreenY) + RowsTop();
  const int mx = input.MouseX(), my = input.MouseY();
  return mx >= x && mx < x + int(gW) && my >= top && my < int(gScreenY) + int(gH);
}

// gOY is taken from the scroll bar each frame, so scrolling done anywhere else shows up here.
void kui_TTable::Update(float parentX, float parentY) {
  gOY = -gScroll->GetValue();
  kui_TGadget::Update(parentX, parentY);
  // Away from the table the wheel scrolls nothing here.
  if (gState != MOUSEOVER_STATE) gOZ = kui_GUI::Input().MouseZ();
}

// The row is found from the mouse y relative to the rows' top with the scroll offset applied. With
// gScreenY 100, RowsTop 20, gOY -36, pitch 18 and mouse y 130, gHiRow = 46 / 18 = 2. gHiRow can
// pass the last item, so callers check it against CountItems.
void kui_TTable::UpdateMouseOver() {
  kui_TGadget::UpdateMouseOver();
  kui_TInput& input = kui_GUI::Input();
  gHiRow = -1;
  gHiColumn = -1;
  if (MouseInRows()) {
    gHiRow = (input.MouseY() - (int(gScreenY) + RowsTop() + gOY)) / (gIH + 2);
    // Starting one pixel left makes each column's span end on its last pixel plus the 3-pixel gap,
    // so a mouse in a gap counts as the column before it. A mouse right of every column leaves
    // gHiColumn at -1.
    int spanEnd = int(gScreenX) - 1;
    for (int c = 0; c < CountColumns(); ++c) {
      if (gColumns[size_t(c)]->gWidth <= 0) continue;
      spanEnd += gColumns[size_t(c)]->GetWidth() + 3;
      if (spanEnd >= input.MouseX()) {
        gHiColumn = c;
        break;
      }
    }
  }
  if (gHiRow >= 0 && gHiRow < CountItems()) kui_GUI::SetCursor(1);
  // However far the wheel turned, one frame scrolls one row.
  const int z = input.MouseZ();
  if (z > gOZ) gScroll->ApplyPart(kui_TScrollBar::DEC_PART);
  if (z < gOZ) gScroll->ApplyPart(kui_TScrollBar::INC_PART);
  // Stores z so that the next frame compares against it.
  gOZ = z;
  gOY = -gScroll->GetValue();
}

// Cursor 2 while pressed on a row, against cursor 1 when only hovering.
void kui_TTable::UpdateMouseDown() {
  if (gHiRow >= 0 && gHiRow < CountItems()) kui_GUI::SetCursor(2);
  kui_TGadget::UpdateMouseDown();
}

// Horizontal steps are ignored. In key-scroll mode the view moves without selecting. With no
// selection, down picks the first row and up the last. A target off either end changes nothing and
// returns false.
bool kui_TTable::StepByKey(int, int dy) {
  if (dy == 0) return false;
  if (gKeysScroll) return ScrollRows(dy);
  const int row = gSelected < 0 ? (dy > 0 ? 0 : CountItems() - 1) : gSelected + dy;
  if (!ValidRow(row)) return false;
  ChooseByKey(row);
  return true;
}

bool kui_TTable::PageByKey(int pages) {
  if (pages == 0 || CountItems() == 0) return false;
  // With 10 rows in view and 5 selected, one page down aims at 15, clamped to the last row. With
  // no selection the target is 0 in either direction.
  const int step = pages * RowsInView();
  if (gKeysScroll) return ScrollRows(step);
  const int row = std::clamp(gSelected < 0 ? 0 : gSelected + step, 0, CountItems() - 1);
  if (row == gSelected) return false;
  ChooseByKey(row);
  return true;
}

// Posts the same event as a mouse release, but always with column 0 and its text.
void kui_TTable::ChooseByKey(int row) {
  SelectItem(row);
  KeepInView(row);
  kui_PostEvent(KUI_EVENT_GADGETSELECT, this, GetData(row), 0, row, GetText(row, 0));
}

void kui_TTable::PressByKey() {
  if (ValidRow(gSelected)) kui_PostEvent(KUI_EVENT_GADGETSELECT, this, GetData(gSelected), 0, gSelected,
                                         GetText(gSelected, 0));
}

// At least 1 even when the area is shorter than a row. With gH 200, RowsTop 20 and pitch 18, the
// result is 180 / 18 = 10.
int kui_TTable::RowsInView() const { return std::max(1, (int(gH) - RowsTop()) / (gIH + 2)); }

int kui_TTable::ScrollMax() const { return std::max(0, gScroll->GetMax() - gScroll->GetRange()); }

bool kui_TTable::ScrollRows(int rows) {
  const int before = ScrollOffset();
  ScrollTo(before + rows * (gIH + 2));
  // True only when the value read back differs, so a scroll bar that does not move reports no
  // step.
  return ScrollOffset() != before;
}

int kui_TTable::ScrollOffset() const { return gScroll->GetValue(); }

void kui_TTable::ScrollTo(int offset) {
  gScroll->SetValue(offset);
  gOY = -gScroll->GetValue();
}

// With pitch 18, 10 in view and value 36, top is 2. Row 14 lies past 11, so the value becomes (14
// - 10 + 1) * 18 = 90, making row 14 the last row shown.
void kui_TTable::KeepInView(int row) {
  const int pitch = gIH + 2;
  const int inView = RowsInView();
  const int top = gScroll->GetValue() / pitch;
  if (row < top) gScroll->SetValue(row * pitch);
  if (row >= top + inView) gScroll->SetValue((row - inView + 1) * pitch);
  gOY = -gScroll->GetValue();
}

void kui_TTable::UpdateMouseRelease() {
  kui_TGadget::UpdateMouseRelease();
  if (!MouseInRows() || gHiRow < 0 || gHiRow >= CountItems()) return;
  SelectItem(gHiRow);
  // The event carries the column under the mouse and that cell's text.
  kui_PostEvent(KUI_EVENT_GADGETSELECT, this, GetData(gHiRow), gHiColumn, gHiRow, GetText(gHiRow, gHiColumn));
}
