/*
 * Applies the display choices made on the options screen at once and keeps them only when
 * confirmed. RefreshDisplayOptions fills the four gadgets from the display in use and stores the
 * listed modes, which Chosen later reads back by combo index. A gadget change builds the wanted
 * settings and applies them; on success it asks a timed question. Keeping saves the settings, and
 * otherwise the earlier settings come back. Each path after a real change refreshes the gadgets.
 */
#include "frontend/display_options.h"

#include <string>

#include "core/game_state.h"
#include "core/log.h"
#include "frontend/gui/check_box.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/event.h"
#include "frontend/gui/gui.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "platform/graphics.h"
#include "platform/graphics_modes.h"
#include "race/star_field.h"
#include "track/track.h"

namespace {

// Ten seconds for the keep-or-revert question.
constexpr int kKeepQuestionMs = 10000;

// The modes the resolution box lists, in its order.
TModeList& ListedModes() {
  // Lives between calls, so the combo's selected index, read in Chosen, indexes the same list that
  // RefreshDisplayOptions filled the combo from.
  static TModeList modes;
  return modes;
}

template <class T>
T* DisplayGadget(const char* name) {
  return FindGadget<T>(std::string("pan_options/") + name);
}

int Selected(const char* name) {
  const auto* box = DisplayGadget<kui_TComboBox>(name);
  // Gives -1 when the gadget is missing; Chosen keeps the current value for any negative index.
  return box ? box->SelectedItem() : -1;
}

void FillCombo(const char* name, const std::vector<std::string>& items, int selected) {
  auto* box = DisplayGadget<kui_TComboBox>(name);
  if (!box) return;
  box->ClearItems();
  for (const std::string& item : items) box->AddItem(item);
  box->SelectItem(selected);
}

// What the four gadgets ask for, starting from the display in use.
TDisplaySettings Chosen() {
  TDisplaySettings display = CurrentDisplay();
  const int mode = Selected("cmb_res");
  // An index outside the listed modes leaves the current mode.
  if (mode >= 0 && mode < int(ListedModes().modes.size())) display.mode = ListedModes().modes[size_t(mode)].mode;
  // Index 0 is window and 1 is full screen, matching the order the refresh fills them in; the
  // detail combo likewise is 0 for low and 1 for high.
  if (Selected("cmb_screen") >= 0) display.fullscreen = Selected("cmb_screen");
  if (Selected("cmb_detail") >= 0) display.detail = Selected("cmb_detail");
  if (const auto* box = DisplayGadget<kui_TCheckBox>("chk_vsync")) display.vsync = box->GetState() ? 1 : 0;
  return display;
}

bool NeedsNewWindow(const TDisplaySettings& display) {
  const TDisplaySettings now = CurrentDisplay();
  // A change of size, or between window and full screen, always needs a new window; in a window,
  // depth and rate alone never do.
  if (display.mode.width != ScreenW || display.mode.height != ScreenH || display.fullscreen != now.fullscreen) {
    return true;
  }
  // A full screen of another depth or rate is another display mode.
  return display.fullscreen && !(display.mode == now.mode);
}

std::string Describe(const TDisplaySettings& display) {
  return std::to_string(display.mode.width) + "x" + std::to_string(display.mode.height) +
         (display.fullscreen ? " full screen" : " window") + ", vsync " + std::to_string(display.vsync) +
         ", detail " + std::to_string(display.detail);
}

}  // namespace

TDisplaySettings CurrentDisplay() {
  TDisplaySettings display;
  const TDisplaySettings saved = SavedDisplaySettings();
  // In a window the depth and rate come from the saved settings; full screen reports the live ones
  // when the graphics depth is nonzero.
  display.mode = {ScreenW, ScreenH, saved.mode.depth, saved.mode.hertz};
  if (FullScreen && GraphicsDepth() != 0) display.mode = {ScreenW, ScreenH, GraphicsDepth(), GraphicsHertz()};
  display.fullscreen = FullScreen ? 1 : 0;
  display.vsync = VerticalSync() ? 1 : 0;
  display.detail = DetailLevel;
  return display;
}

bool ApplyDisplay(const TDisplaySettings& display) {
  Log("Display: " + Describe(display));
  const bool newWindow = NeedsNewWindow(display);
  if (newWindow) {
    // A window is opened with depth 0 and kWindowHertz; only full screen uses the mode's depth and
    // rate.
    const int depth = display.fullscreen ? display.mode.depth : 0;
    const int hertz = display.fullscreen ? display.mode.hertz : kWindowHertz;
    if (!ChangeGraphics(display.mode.width, display.mode.height, depth, hertz)) {
      Log("Display: the window refused the change", 1);
      return false;
    }
    ScreenW = GraphicsWidth();
    ScreenH = GraphicsHeight();
    FullScreen = display.fullscreen;
    UpdateScreenOffsets();
    kui_SetResolution(ScreenW, ScreenH);
    // A race paused under the options is drawn at the new size.
    if (Track && Track->mode == kModePaused) Track->UpdateTrackScale();
  }
  SetVerticalSync(display.vsync != 0);
  // The stars are spread over the window, and fewer at low detail.
  const bool starsChange = newWindow || DetailLevel != display.detail;
  DetailLevel = display.detail;
  if (starsChange) CreateStars();
  return true;
}

void RefreshDisplayOptions() {
  const TDisplaySettings now = CurrentDisplay();
  ListedModes() = ListModes(GraphicsModes(), now.mode);
  // The returned index of the current mode becomes the resolution box's selection.
  const int selected = IncludeMode(ListedModes(), now.mode);
  std::vector<std::string> modes;
  for (const TListedMode& mode : ListedModes().modes) modes.push_back(mode.text);
  FillCombo("cmb_res", modes, selected);
  FillCombo("cmb_screen", {TLocale::getText("settings_Window"), TLocale::getText("settings_FullScreen")},
            now.fullscreen);
  FillCombo("cmb_detail", {TLocale::getText("settings_Low"), TLocale::getText("settings_High")}, now.detail);
  if (auto* box = DisplayGadget<kui_TCheckBox>("chk_vsync")) box->SetState(now.vsync);
  kui_ClearEvents();
}

bool DisplayOptionChanged(const kui_TGadget& source) {
  const std::string name = source.gName;
  if (name != "cmb_res" && name != "cmb_screen" && name != "cmb_detail" && name != "chk_vsync") return false;
  const TDisplaySettings before = CurrentDisplay();
  const TDisplaySettings wanted = Chosen();
  if (wanted == before) return true;
  if (!ApplyDisplay(wanted)) {
    // The earlier settings are reapplied, then the refusal is shown.
    ApplyDisplay(before);
    MessageBox("CMESSAGE_DISPLAYREFUSED", 0);
  } else if (TimedQuestion("CMESSAGE_KEEPDISPLAY", kKeepQuestionMs, TLocale::getText("Keep"),
                           TLocale::getText("Revert"))) {
    // What the player saw is kept: full screen at a size the display has no mode of is the
    // desktop's size.
    TDisplaySettings kept = wanted;
    kept.mode.width = ScreenW;
    kept.mode.height = ScreenH;
    if (!SaveDisplaySettings(kept)) MessageBox("CMESSAGE_DISPLAYNOTSAVED", 0);
  } else {
    Log("Display: back to the settings before");
    ApplyDisplay(before);
  }
  // Each path after a real change refreshes, so the gadgets show what is in use, including after a
  // revert.
  RefreshDisplayOptions();
  return true;
}
