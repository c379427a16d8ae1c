// The start screen's credits: one line of the credits text every five seconds, shown as a
// screen message near the bottom.
#pragma once

// How far above the screen's foot the credits line is centred; the start panel ends above it.
inline constexpr int kCreditsAboveBottom = 78;

// Called every menu frame while the start screen is shown.
void CreditsTicker();
// Back to the first line, with the last line's time at 0 (a new run, a test).
void ResetCreditsTicker();
