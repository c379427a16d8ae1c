// The one-line messages several command-line runs share, written once.
#pragma once

#include <string>

// "quorvex: no track named 'NAME', built in or in SAVE/Tracks/" on standard error.
void TellNoSuchTrack(const std::string& name);
// "quorvex: the race was called off after 30 minutes of game time" on standard error.
void TellCalledOff();
