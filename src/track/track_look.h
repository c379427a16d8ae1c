// What drawing the track takes from outside it: the glow picture and wall colour loaded at
// start-up, and the few things of the race and the interface it shows (filled by the shell;
// an empty hook draws or says nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TImage;
struct TWayPoint;

struct TTrackLook {
  // "incbin::Inc/glowing_dot.png", the picture the walls' glow lines sample.
  TImage* glow = nullptr;
  // "incbin::Inc/grid_glow.png", the softer picture of the background grid's glow lines.
  TImage* gridGlow = nullptr;
  // The "colwall" colour text of Engine.ini.
  std::string wallColour;
  // The player's ship's last checkpoint line passed; false when nobody is playing.
  std::function<bool(int& lastwayline)> playerLastWayLine;
  // The racing point the player's ship heads for, to be shown white in the editor; null
  // when there is none.
  std::function<const TWayPoint*()> playerNextPoint;
  // The mouse in window pixels, for the editor's object highlight.
  std::function<bool(int& x, int& y)> mousePosition;
  // What lies behind the track in a race (the star field). When set, the track is the first
  // thing drawn on a cleared frame: its glow grid replaces the cleared frame and this is drawn
  // next, over the grid, which in light blend gives the same pixels as under it for less work.
  std::function<void()> backdrop;
  // The ships' markers on the race map.
  std::function<void()> drawCarsMini;
  // The player's text for a text key or English phrase; the phrase itself without it.
  std::function<std::string(const std::string& phrase)> text;
  // A lap time as the player reads it ("--:--:--" for none).
  std::function<std::string(int ms)> formatTime;
};

extern TTrackLook TrackLook;

// "$AARRGGBB" as the integer 0xAARRGGBB the glow lines take; 0 when it is not a colour text.
uint32_t ColourTextToArgb(const std::string& text);
