// A test drive: from the editor into a race on the track being edited, with the player's
// ship on its grid, and back to editing exactly as it was.
#pragma once

// Puts the ships on the edited track's grid and starts the race (mode 2, still editing).
// False, with a notice, when the track has no complete start grid.
bool StartTestDrive();
// Ends the drive and puts back everything the drive changed: pads, objects, the camera, the
// layer; mode 1 with the pointer shown.
void EndTestDrive();
// The drive's keys: E, the pause control or Escape end it.
void TestDriveInput();
// True while a test drive runs.
bool TestDriveRunning();
