// The display part of the options screen: resolution, window or full screen, vertical sync
// and detail, put into use at once and kept only when the player says so within ten seconds.
#pragma once

#include "core/settings_modes.h"

class kui_TGadget;

// The display in use now, as Settings.ini would keep it.
TDisplaySettings CurrentDisplay();
// Puts a display into use without a restart: the window's size and mode, the interface laid
// out for the new size, the star field, vertical sync and detail. False when the window
// refused the change (the display then stays as it was).
bool ApplyDisplay(const TDisplaySettings& display);
// Brings the four gadgets up to date with the display in use.
void RefreshDisplayOptions();
// A display gadget changed: the new display is tried and the player asked "Keep these
// settings?"; kept, it is written to Settings.ini, otherwise (or after ten seconds) the old
// one comes back. False when source is not a display gadget.
bool DisplayOptionChanged(const kui_TGadget& source);
