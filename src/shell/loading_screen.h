// What shows while the game loads: the splash picture faded in from black, then the loading
// bar under it.
#pragma once

class TImage;

// Fades image in (5 levels of 255 a frame), then holds it for durationMs; Enter, Space or
// Escape held ends it early, as does the window's close button.
void ShowSplash(TImage* image, int durationMs);
// One frame of the loading screen: the splash picture and the bar at percent of the width.
void ShowLoading(int percent);
