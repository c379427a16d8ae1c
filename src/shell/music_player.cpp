/*
 * Keeps the single piece of music in one function-local state: its channel, the loaded sound, the
 * caption, the recently played pieces and an optional frame-drawing function. PlayMusic fades out
 * whatever is playing, then picks a race piece not heard recently when asked for piece 0, records
 * the piece in the history, and loads and cues it. While the volume falls, FadeMusic draws its own
 * frames, through the function given to SetFadeFrame or else a plain default. StopMusic drops
 * everything, the history included.
 */
#include "shell/music_player.h"

#include "locale/locale.h"
#include "platform/audio_driver.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_driver.h"
#include "core/asset_loaders.h"
#include "core/controls.h"
#include "core/window_close.h"
#include "core/draw_helpers.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"
#include "core/music_playlist.h"
#include "core/random.h"
#include "core/game_types.h"

namespace {

constexpr int kEscape = 27;
constexpr int kFadeStepMs = 16;
// With 0.02 taken off per step and a step only after more than 16 ms, fading from volume 1 takes
// 50 steps, a little over 0.8 s.
constexpr float kFadeStep = 0.02f;

struct TMusicState {
  std::unique_ptr<TChannel> channel;
  std::unique_ptr<TSound> sound;
  std::string caption;
  TMusicHistory history{};
  TFadeFrame frame;
};

TMusicState& State() {
  static TMusicState state;
  return state;
}

// The default frame is a blank screen plus the blinking prompt, and it keeps its own pace when no
// window is open.
void DefaultFadeFrame(const std::string& prompt) {
  RefreshGameTime();
  Cls();
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  if (!prompt.empty() && GameTime % 1000 < 500) {
    DrawTextAligned(prompt, float(ScreenW / 2), float(ScreenH - 40), 1, 0, 1, 1);
  }
  Flip(1);
  // Without a window nothing paces the loop.
  if (!GraphicsOpen() || HeadlessGraphics()) Delay(1);
}

void DrawFadeFrame(const std::string& prompt) {
  if (State().frame) {
    State().frame(prompt);
  } else {
    DefaultFadeFrame(prompt);
  }
}

// Either player's shoot goes on when two sit at the controls.
std::string ShootPrompt() {
  // With two players at the controls, the prompt lists both players' Shoot bindings, joined by " /
  // ".
  std::string keys = ControlName(kControlShoot);
  if (PlayersAtControls() == 2) keys += " / " + ControlName(kControlShoot, 2);
  return TLocale::getText("Press Shoot to continue") + " (" + keys + ")";
}

// A tap shorter than a frame is down and up again before the frame looks: its hit counts.
bool ShootPressed(int player) { return ControlHit(kControlShoot, player) != 0 || ControlDown(kControlShoot, player) != 0; }

// Escape, either seated player's Shoot, or the close button ends the fade at any time. Otherwise a
// fade without Shoot ends when the volume reaches 0, while one waiting for Shoot keeps showing the
// prompt.
bool FadeEnds(int waitForShoot, float volume) {
  const bool shoot = ShootPressed(1) || (PlayersAtControls() == 2 && ShootPressed(2));
  if (KeyHit(kEscape) || shoot || WindowCloseRequested()) return true;
  return !waitForShoot && volume <= 0;
}

}  // namespace

TChannel* MusicChannel() { return State().channel.get(); }
const std::string& MusicCaption() { return State().caption; }
const TMusicHistory& MusicHistory() { return State().history; }

std::string MusicTitle() {
  const std::string& caption = State().caption;
  // With no " : " in the caption, find gives npos and substr returns the whole caption.
  return caption.substr(0, caption.find(" : "));
}

// Draws pieces from 1 to kRacePieceCount until one is not in the history, so the history must
// leave at least one piece unheard for this to return.
int ChooseRacePiece(const TMusicHistory& history) {
  for (;;) {
    const int piece = EffectRand(1, kRacePieceCount);
    bool heard = false;
    for (int recent : history) heard = heard || recent == piece;
    if (!heard) return piece;
  }
}

// Shifts each entry one place toward the end, dropping the last, and puts piece first. For a
// three-entry history, {3,5,1} with piece 7 gives {7,3,5}.
void PushMusicHistory(TMusicHistory& history, int piece) {
  for (size_t i = history.size() - 1; i > 0; --i) history[i] = history[i - 1];
  history[0] = piece;
}

void FadeMusic(int waitForShoot) {
  Log("FadeMusic");
  TMusicState& state = State();
  // The fade starts from the set music volume, not from the channel's current level.
  float volume = MusicVolume;
  // Flushing first means a key hit or click from before the fade cannot end it at once.
  FlushKeys();
  FlushMouse();
  int lastStep = MilliSecs();
  const std::string prompt = waitForShoot ? ShootPrompt() : std::string();
  for (;;) {
    if (MilliSecs() - lastStep > kFadeStepMs) {
      volume -= kFadeStep;
      lastStep = MilliSecs();
    }
    // The clamp keeps the channel's volume from going negative and lets the volume <= 0 tests
    // hold.
    if (volume < 0) volume = 0;
    if (state.channel) state.channel->SetVolume(volume);
    // The prompt appears only once the music has fallen silent.
    DrawFadeFrame(waitForShoot && volume <= 0 ? prompt : std::string());
    if (FadeEnds(waitForShoot, volume)) break;
  }
  if (waitForShoot) PlaySound(SndClick.get(), Channel5);
  if (state.channel) state.channel->Stop();
}

void PlayMusic(int piece) {
  TMusicState& state = State();
  // Before the title piece, the old music fades without waiting for Shoot; before any other piece
  // it waits for Shoot.
  if (state.channel) FadeMusic(piece == kTitlePiece ? 0 : 1);
  state.channel = AllocChannel();
  // Piece 0 asks for any race piece. The chosen piece enters the history even when no entry is
  // found for it.
  if (piece == 0) piece = ChooseRacePiece(state.history);
  PushMusicHistory(state.history, piece);
  const MusicPiece* entry = FindMusicPiece(piece);
  if (!entry) {
    Log("No music piece " + std::to_string(piece));
    state.sound.reset();
    state.caption.clear();
    return;
  }
  // The old sound goes only now: its channel was stopped by the fade.
  state.sound = LoadSoundChecked(entry->location, 1);
  state.caption = entry->caption;
  Log(state.caption);
  // Without a channel, the sound stays loaded and the caption set, but nothing is cued.
  if (!state.channel) return;
  state.channel->SetVolume(MusicVolume);
  CueSound(state.sound.get(), state.channel.get());
  // Only the title piece is unpaused here.
  if (piece == kTitlePiece) state.channel->SetPaused(0);
}

void SetFadeFrame(TFadeFrame frame) { State().frame = std::move(frame); }

void StopMusic() {
  TMusicState& state = State();
  if (state.channel) state.channel->Stop();
  state.channel.reset();
  state.sound.reset();
  state.caption.clear();
  // With the history cleared, any race piece may be chosen first again.
  state.history = {};
}
