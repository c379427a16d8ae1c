// The track editor from the start screen: the race engine runs on the one track in editing
// mode, with the editor's menu over it, and test drives on the edited track.
#pragma once

#include "shell/race_engine.h"

// The race engine's collaborators while the editor runs: the track's editing input, the
// menu's events, a test drive's race steps, and the window's close button, which asks
// whether to leave the editor as its exit button does.
class TEditorClient : public RaceEngineClient {
 public:
  void Step() override;
  int ProcessEvents() override;
  void CheckInput() override;
  void Render(float tween) override;
};

// Prepares the track for editing (an empty grid, the menu open) and runs the race engine
// until the editor is left. The editor draws with the small default face.
void StartEditor();
