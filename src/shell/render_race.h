// One drawn frame of the race engine: the track, particles, ships, weapons, the race map and
// the player's information by the track's mode, the screen messages, the debug overlay, and
// the F5 screenshot.
#pragma once

#include <functional>
#include <string>

// Draws the frame interpolated by tween (0 <= tween < 1) and shows it.
void RenderRace(float tween);

// The race or the track as it stands, without its interface and not shown: what a question
// asked inside the race engine is drawn over. False, drawing nothing, when no race or track is
// under way.
bool DrawRaceStill();

// The star field behind a running race at high detail; the track draws it over its grid
// (TrackLook.backdrop), which in light blend is the same as under it.
void DrawRaceBackdrop();

// The interface drawn over the race while paused (and in the editor's menu): updated and
// drawn once a frame. Without one, a paused race shows a plain "Paused" line.
void SetRaceInterface(std::function<void()> drawInterface);

// Drawn in the race's world after the ships (the time trial's ghost), with the frame's tween;
// nothing when not set.
// Both setters answer what was set before, to be put back.
std::function<void(float)> SetRaceWorldLayer(std::function<void(float tween)> drawLayer);

// Drawn last over every race frame, before it is shown (a replay's controls line); nothing
// when not set.
std::function<void()> SetRaceOverlay(std::function<void()> drawOverlay);

// Where F5 saves: SaveFolder + "screenshot_" + 1..999 + ".png".
std::string ScreenshotPath(int number);
// The frame counter shared with the menus: Fps is the count of the last whole second.
void CountFrame();
