/*
 * Draws one frame of any menu and advances the menu's particle effects. First the backdrop: the
 * function set through SetMenuBackdrop, or the star field when none is set or it draws nothing.
 * Then come either the celebration explosions or the start screen's fireworks, the interface, the
 * debug counters, the instructions, the blinking line and the screen messages; a flip and a system
 * poll end the frame. Explosions and fireworks share effectTimer, so particles are updated at most
 * once per 16 ms whatever the frame rate, though they are drawn on every frame.
 */
#include "shell/menu_frame.h"

#include "core/colour.h"
#include "core/controls.h"
#include "core/draw_helpers.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/random.h"
#include "frontend/credits_ticker.h"
#include "frontend/gui/gui.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/memory_use.h"
#include "platform/render_driver.h"
#include "race/particle.h"
#include "race/screen_message.h"
#include "race/star_field.h"
#include "shell/gamepad_notices.h"
#include "shell/render_race.h"
#include "track/track.h"

namespace {

constexpr int kEffectStepMs = 16;
// -1 means not started. MenuFrame sets the timer on its first frame, so the first particle step
// comes only after more than 16 ms.
int effectTimer = -1;

// Random points of the screen, in world terms, since particles move with the camera.
int RandomX() { return static_cast<int>(static_cast<float>(EffectRand(1, ScreenW)) - CameraX); }
int RandomY() { return static_cast<int>(static_cast<float>(EffectRand(1, ScreenH)) - CameraY); }

// At 60 frames a second (about 16.7 ms a frame) a step is due on nearly every frame; at 120 it is
// due about every other frame.
bool EffectStepDue() {
  if (MilliSecs() - effectTimer <= kEffectStepMs) return false;
  effectTimer = MilliSecs();
  return true;
}

// Held in a function-local static that is created on first use; an empty function means the star
// field.
std::function<bool()>& MenuBackdrop() {
  static std::function<bool()> backdrop;
  return backdrop;
}

void DrawStars() {
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  // The scroll moves 0.005 a frame and wraps from above 99 to -99, so one full sweep takes about
  // 39,600 frames.
  StarScroll += 0.005f;
  if (StarScroll > 99) StarScroll = -99;
  if (Stars) Stars->draw(StarScroll, 0, 1);
}

void Celebrate() {
  if (EffectStepDue()) {
    // On about half the due steps, an explosion goes off at a random point in a random colour,
    // with a size from 0.5 to 1.5.
    if (EffectRand(1, 2) == 1) TParticle::Explosion(RandomX(), RandomY(), RandomColour(), 2, EffectRnd(0.5f, 1.5f));
    TParticle::UpdateParticlesAll();
  }
  TParticle::DrawParticlesAll(1);
}

void LaunchFirework() {
  const int x = RandomX(), y = RandomY();
  const float size = EffectRnd(0.75f, 2.5f);
  const std::string colour = RandomColour();
  // All ten rounds of paired bursts share one point, colour and size; only the trail gets a second
  // random colour.
  for (int i = 0; i < 10; ++i) {
    TParticle::Energize(x, y, 1, 16 * size, colour, size);
    TParticle::Energize(x, y, 2, 16 * size, colour, size);
  }
  TParticle::Trail(x, y, RandomColour(), static_cast<float>(EffectRand(1, 360)), static_cast<float>(EffectRand(2, 6)), 22, size, 16);
}

void Fireworks() {
  // Off the start screen this returns at once, so no particles are updated or drawn by it there.
  if (kui_CurrentScreenName() != "screen_start") return;
  if (EffectStepDue()) {
    // A launch has a 1-in-30 chance per due step, which at about 17 ms a step is roughly two
    // launches a second.
    if (EffectRand(1, 30) == 1) LaunchFirework();
    TParticle::UpdateParticlesAll();
  }
  TParticle::DrawParticlesAll(1);
}

void DrawInterface() {
  const std::string screen = kui_CurrentScreenName();
  if (screen == "screen_start") CreditsTicker();
  if (screen == "screen_choosetrack" && Track) {
    Track->DrawMiniMap(1);
    SetDrawState(255, 255, 255, 1, kBlendAlpha);
    SetScale(1, 1);
  }
  kui_GUI::Refresh();
}

void DrawInstructions() {
  DrawImage(ImgInstructions.get(), static_cast<float>(OffsetX), static_cast<float>(OffsetY));
  const char* const names[6] = {"Left", "Right", "Accelerate", "Brake", "Shoot", "Pause"};
  const int controls[6] = {kControlLeft, kControlRight, kControlAccelerate, kControlBrake, kControlShoot, kControlPause};
  // The six rows are 20 pixels apart starting at ScreenH - 180, so the last row sits at ScreenH -
  // 80. Labels are placed against x 140 and the bindings from x 150.
  for (int row = 0; row < 6; ++row) {
    const float y = static_cast<float>(ScreenH - 180 + row * 20);
    DrawTextAligned(TLocale::getText(names[row]) + ":", 140, y, 2, 0, 0.4f, 1);
    DrawTextAligned(ControlName(controls[row]), 150, y, 0, 0, 0.4f, 1);
  }
}

}  // namespace

void MenuFrame(int effects, int gui, int instructions, const std::string& blinkText) {
  RefreshGameTime();
  Cls();
  if (effectTimer < 0) effectTimer = MilliSecs();
  // The backdrop is called on every frame. Both an empty function and a false answer bring back
  // the stars.
  if (!MenuBackdrop() || !MenuBackdrop()()) DrawStars();
  if (effects) {
    Celebrate();
  } else {
    Fireworks();
  }
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  SetScale(1, 1);
  TellGamepadNotices();
  if (gui) DrawInterface();
  CountFrame();
  FrameCount += 1;
  if (DebugMode) {
    DrawTextAligned("FPS: " + std::to_string(Fps), 10, 40, 0, 0, 1, 1);
    DrawTextAligned("Mem: " + std::to_string(MemoryInUse()), 10, 60, 0, 0, 1, 1);
  }
  if (instructions) DrawInstructions();
  // The line shows during the first half of each second of game time: GameTime 1300 shows it (300
  // < 500), while 1700 hides it.
  if (!blinkText.empty() && GameTime % 1000 < 500) {
    DrawTextAligned(blinkText, static_cast<float>(ScreenW / 2), static_cast<float>(ScreenH - 40), 1, 0, 1, 1);
  }
  TScreenMessage::DrawAll();
  // Screen messages are drawn last so they sit over everything else before the flip.
  Flip(1);
  PollSystem();
}

// The moved-from static is assigned the new function at once. The caller holds the old one to put
// back later.
std::function<bool()> SetMenuBackdrop(std::function<bool()> backdrop) {
  std::function<bool()> before = std::move(MenuBackdrop());
  MenuBackdrop() = std::move(backdrop);
  return before;
}
