/*
 * Shows one saved track in a window, scrolled with the cursor keys, until Escape or a terminate
 * request. RunShowTrack creates the global track with a tile set and input hooks, loads it by
 * name, opens graphics and sets the shared track look. It then drives a small race-engine client
 * whose steps only rescale the track and whose render draws the track, the mini map and a help
 * line. The shared look is reset and the track released before graphics end.
 */
#include "shell/show_track.h"

#include <cstdio>
#include <string>

#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_driver.h"
#include "core/asset_loaders.h"
#include "shell/command_line.h"
#include "core/controls.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "shell/race_engine.h"
#include "core/settings.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"
#include "shell/command_messages.h"

namespace {

constexpr int kEscape = 27;
// The editor's scrolling mode: the cursor keys move the camera, the zoom stays at 1.
constexpr int kScrollMode = 1;

class TShowTrackClient : public RaceEngineClient {
 public:
  explicit TShowTrackClient(TTrack& track) : track_(track) {}

  void Step() override { track_.UpdateTrackScale(); }
  int ProcessEvents() override { return KeyHit(kEscape) || AppTerminate() ? 1 : 0; }
  // Keeps the drawn tile size in step with the scale that Step updates: a 32-pixel master tile at
  // scale 1 stays 32.
  void CheckInput() override { track_.tilesize = track_.mastertilesize * track_.scale; }
  void Render(float tween) override {
    Cls();
    SetDrawState(255, 255, 255, 1.0f, kBlendLight);
    track_.Draw(tween);
    track_.DrawMiniMap(0);
    SetDrawState(255, 255, 255, 1.0f, kBlendAlpha);
    SetScale(1, 1);
    DrawTextAligned(track_.name + "  (cursor keys scroll, Escape ends)", 10, float(ScreenH - 24), 0, 0, 1, 1);
    Flip(1);
  }

 private:
  TTrack& track_;
};

void FillTrackHooks(TTrack& track) {
  track.hooks.keyDown = [](int key) { return KeyDown(key) != 0; };
  track.hooks.controlDown = [](int control) { return ControlDown(control) != 0; };
  track.hooks.flushMouse = [] { FlushMouse(); };
  TrackLook.mousePosition = [](int& x, int& y) {
    x = MouseX();
    y = MouseY();
    return true;
  };
}

}  // namespace

int RunShowTrack(const CommandLineOptions& options) {
  if (HeadlessGraphics()) {
    std::fprintf(stderr, "quorvex: --show-track needs a window; leave out --headless\n");
    return 2;
  }
  ShowMap = 1;
  Track = TTrack::Create();
  // The track model stays free of the picture loaders; its tiles are added here.
  Track->tileset = TTileSet::Create();
  FillTrackHooks(*Track);
  Track->mode = kScrollMode;
  // A missing track is reported, the global track released and 1 returned, all before any window
  // opens.
  if (!Track->LoadTrack(options.showTrack, 0)) {
    TellNoSuchTrack(options.showTrack);
    Track.reset();
    return 1;
  }
  SetGraphicsTitle(AppTitle + " - " + options.showTrack);
  int status = 1;
  if (Graphics(ScreenW, ScreenH, 0, 60)) {
    SetClsColor(0, 0, 0);
    ImagePtr glow = LoadImageChecked("incbin::Inc/glowing_dot.png");
    ImagePtr gridGlow = LoadImageChecked("incbin::Inc/grid_glow.png");
    // TrackLook only gets raw pointers. glow and gridGlow own the pictures, and TrackLook is reset
    // before they go out of scope at the end of this block.
    TrackLook.glow = glow.get();
    TrackLook.gridGlow = gridGlow.get();
    TrackLook.wallColour = LoadEngineText("colwall");
    TShowTrackClient client(*Track);
    RaceEngine(client);
    TrackLook = TTrackLook{};
    status = 0;
  }
  Track.reset();
  EndGraphics();
  return status;
}
