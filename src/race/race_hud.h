// The heads-up display's shared state (the lap label made once, when the running order last
// slid, the results' refresh; the texts each person's display reuses are their seat's), and the interface it draws
// over the race once the player's race is over (the results screen).
#pragma once

#include <functional>
#include <string>

class TImage;

struct TRaceHud {
  // "Lap" in the player's language and a space, made on the first frame that needs it.
  std::string LapLabel;
  // When the running order last slid (the clock's milliseconds; 0 before the first frame).
  // The rows are the ships', the same in both halves of a split screen: they slide once a
  // frame however many displays show them.
  int OrderSlideAt = 0;
  // When the results table was last filled (GameTime).
  int ResultsRefreshTime = 0;
  // Set once the results have come into the player's view in this race.
  bool ResultsShown = false;

  // Updates and draws the interface over the race; nothing when not set.
  std::function<void()> drawInterface;
  // The results come into view: the presses of the race must not answer them.
  std::function<void()> resultsOpened;
};

extern TRaceHud RaceHud;

// Back to the state of a race's first frame (the hooks stay).
void ResetRaceHud();
// The running order's rows at their places on the next frame, without sliding (a replay's
// jump, a race's first frame).
void SnapRunningOrder();
// In a split screen, once both players' races have been over for a while: the results
// screen over the whole window. False (nothing drawn) otherwise.
bool DrawSplitResults();
// The weapon's picture on the HUD (1 plasma .. 10 bomb); null for 0 or an unknown number.
TImage* WeaponPicture(int weapon);
