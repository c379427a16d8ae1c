/*
 * A date picker: a box showing YYYY-MM-DD that opens a floating panel with year and month combo
 * boxes and a seven-column day grid. SetDate keeps the year, month and day in range and brings the
 * panel's combos and grid into line, so each change of date goes through it. Each update, the
 * panel reads changes of year and month from its combos. A click on a day cell sets the day,
 * closes the panel and posts GadgetSelect from the date gadget. kui_DaysInMonth and FirstWeekday
 * lay out the grid.
 */
#include "frontend/gui/date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "frontend/gui/combo_box.h"
#include "frontend/gui/drop_down.h"
#include "frontend/gui/gadget_types.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/skin_file.h"
#include "frontend/gui/skin_images.h"
#include "frontend/gui/table.h"
#include "platform/draw_state.h"

namespace {

constexpr int kDayWidth = 24;
constexpr int kRowHeight = 20;
// The width is 7 columns of 24, six 3-pixel gaps and 10 pixels of margin: 168 + 18 + 10 = 196. The
// height is 30 above the grid, six rows of 22 and 5 below: 167.
constexpr float kPanelW = 7 * kDayWidth + 6 * 3 + 10;
constexpr float kPanelH = 30 + 6 * (kRowHeight + 2) + 5;

// Monday 0 .. Sunday 6 for the first of the month.
int FirstWeekday(int year, int month) {
  const std::chrono::year_month_day first{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                          std::chrono::day(1)};
  // iso_encoding gives Monday 1 through Sunday 7; subtracting 1 gives 0 through 6.
  return int(std::chrono::weekday(std::chrono::sys_days(first)).iso_encoding()) - 1;
}

}  // namespace

int kui_DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1 to 12 gives 0.
  if (month < 1 || month > 12) return 0;
  // Under the Gregorian rule, 2024 and 2000 are leap years and 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

kui_TDate* kui_TDate::Create(const std::string& name, float x, float y, float w, float h, int startYear, int endYear,
                             kui_TGadget* parent) {
  if (name.empty()) return nullptr;
  kui_TDate* date = kui_GUI::Adopt(std::make_unique<kui_TDate>());
  date->PopulateGadget(name, x, y, w, h, parent);
  date->gStartYear = startYear;
  // An end year before the start year shrinks the range to the start year alone.
  date->gEndYear = std::max(startYear, endYear);
  // The panel is made before SetDate, which needs it to select the combos and fill the grid.
  date->gPanel = kui_TDatePanel::Create(date);
  date->SetDate(startYear, 1, 1);
  return date;
}

void kui_TDate::SetDate(int year, int month, int day) {
  gYear = std::clamp(year, gStartYear, gEndYear);
  gMonth = std::clamp(month, 1, 12);
  // The day is clamped after the year and month; for example, 31 in February 2023 becomes 28.
  gDay = std::clamp(day, 1, kui_DaysInMonth(gYear, gMonth));
  if (!gPanel) return;
  // Selecting through SelectData leaves the combos equal to the date, so the checks in the panel's
  // Update do not set it again.
  gPanel->gYears->SelectData(gYear);
  gPanel->gMonths->SelectData(gMonth);
  gPanel->FillDays();
}

std::string kui_TDate::GetText() const {
  char text[16];
  // %04d pads years below 1000 with zeros, as in 0999-03-07; the 16-byte buffer holds the ten
  // characters and the terminator.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", gYear, gMonth, gDay);
  return text;
}

void kui_TDate::Open() {
  gPanel->Activate(float(int(gScreenX)), kui_DropDownY(gScreenY, gH, gPanel->gH));
  kui_PostEvent(KUI_EVENT_GADGETOPEN, this, 1, 0, 0, static_cast<kui_TGadget*>(gPanel));
}

void kui_TDate::Close() {
  gPanel->gHidden = 1;
  gPanel->Deactivate();
}

void kui_TDate::Render(float parentX, float parentY) {
  if (gHidden) return;
  kui_DrawDropDownBox(*this, GetText(), float(int(parentX + gX)), float(int(parentY + gY)));
  kui_TGadget::Render(parentX, parentY);
}

void kui_TDate::UpdateMouseOver() {
  kui_GUI::SetCursor(1);
  kui_TGadget::UpdateMouseOver();
}

void kui_TDate::UpdateMouseDown() {
  kui_GUI::SetCursor(2);
  kui_TGadget::UpdateMouseDown();
}

void kui_TDate::UpdateMouseRelease() {
  Open();
  kui_TGadget::UpdateMouseRelease();
}

kui_TDatePanel* kui_TDatePanel::Create(kui_TDate* date) {
  kui_TDatePanel* panel = kui_GUI::Adopt(std::make_unique<kui_TDatePanel>());
  panel->PopulateGadget(date->gName + ":Panel", 0, 0, kPanelW, kPanelH, nullptr);
  panel->gHidden = 1;
  panel->gDate = date;
  panel->SetChildEvents(1);
  // Registered before its combo boxes, so their menus float above it.
  kui_GUI::AddExtra(panel);
  panel->gYears = kui_TComboBox::Create(date->gName + ":Year", "", 5, 5, 90, 20, 0, 0, 0, panel);
  for (int year = date->gStartYear; year <= date->gEndYear; ++year) {
    panel->gYears->AddItem(std::to_string(year), year);
  }
  panel->gMonths = kui_TComboBox::Create(date->gName + ":Month", "", 100, 5, 90, 20, 0, 0, 0, panel);
  for (int month = 1; month <= 12; ++month) panel->gMonths->AddItem(std::to_string(month), month);
  panel->gDays = kui_TTable::Create(date->gName + ":Days", 5, 30, float(6 * (kRowHeight + 2)), "", kDayWidth,
                                    nullptr, 0, kRowHeight, 0, panel);
  // Create's single column plus these six gives seven, Monday to Sunday.
  for (int column = 1; column < 7; ++column) panel->gDays->AddColumn(kDayWidth, "", nullptr, 0, 1);
  panel->gDays->CentreColumn(0, 1);
  return panel;
}

void kui_TDatePanel::FillDays() {
  gDays->ClearItems();
  const int first = FirstWeekday(gDate->gYear, gDate->gMonth);
  const int days = kui_DaysInMonth(gDate->gYear, gDate->gMonth);
  std::vector<std::string> week(7);
  // For example, a month that starts on a Wednesday (first = 2) with 31 days runs cells 0 to 32.
  // Cells 0 and 1 stay blank, so the first row holds days 1 to 5. Rows are added at cells 6, 13,
  // 20, 27 and 32, and the last row holds days 27 to 31 followed by blanks.
  for (int cell = 0; cell < first + days; ++cell) {
    const int day = cell - first + 1;
    week[size_t(cell % 7)] = day >= 1 ? std::to_string(day) : std::string();
    if (cell % 7 == 6 || cell == first + days - 1) {
      gDays->AddItem(week);
      // The reset leaves the cells after the last day of the month blank.
      week.assign(7, std::string());
    }
  }
}

void kui_TDatePanel::Activate(float x, float y) {
  gX = x;
  gY = y;
  gHidden = 0;
  kui_GUI::SetActiveGadget(this);
  kui_PostEvent(KUI_EVENT_GADGETOPEN, this, 1);
}

void kui_TDatePanel::Deactivate() {
  kui_GUI::ClearActiveGadget();
  gState = IDLE_STATE;
  kui_PostEvent(KUI_EVENT_GADGETCLOSE, this, 0);
}

void kui_TDatePanel::ProcessEvents() {
  const std::vector<kui_TEvent> events = gChildEvents;
  for (const kui_TEvent& event : events) {
    if (event.gID != KUI_EVENT_GADGETSELECT) continue;
    if (event.gSource == gDays) {
      // The day's text arrives as the event's extra; blank cells and extras that are not strings
      // are skipped.
      const std::string* text = std::any_cast<std::string>(&event.gExtra);
      if (!text || text->empty()) continue;
      // SetDate clamps the parsed day to the month's length.
      gDate->SetDate(gDate->gYear, gDate->gMonth, std::stoi(*text));
      gHidden = 1;
      Deactivate();
      kui_PostEvent(KUI_EVENT_GADGETSELECT, gDate, gDate->GetDate());
    }
  }
}

void kui_TDatePanel::Update(float parentX, float parentY) {
  kui_TGadget::Update(parentX, parentY);
  // The year and month menus float above this panel and are updated before it, so their
  // choices are read from the boxes rather than from this frame's child events.
  if (gYears->SelectedItem() >= 0 && gYears->SelectedData() != gDate->gYear) {
    // The day is kept and then clamped by SetDate; for example, March 31 changed to February
    // becomes 28 or 29.
    gDate->SetDate(gYears->SelectedData(), gDate->gMonth, gDate->gDay);
  }
  if (gMonths->SelectedItem() >= 0 && gMonths->SelectedData() != gDate->gMonth) {
    gDate->SetDate(gDate->gYear, gMonths->SelectedData(), gDate->gDay);
  }
  ProcessEvents();
  // A press outside the panel closes it.
  kui_CloseOnPressOutside(*this);
}

void kui_TDatePanel::Render(float parentX, float parentY) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  kui_DrawNineSlice(kui_SkinImage("/graphics/menu.png"), parentX + gX, parentY + gY, gW, gH);
  kui_TGadget::Render(parentX, parentY);
}

kui_TGadget* kui_MakeDate(const kui_TSkinElement& e) {
  return kui_TDate::Create(e.name, float(e.x), float(e.y), float(e.w), float(e.h),
                           kui_ToInt(XmlAttribute(e.reader, "start")), kui_ToInt(XmlAttribute(e.reader, "end")),
                           e.parent);
}
