#include "shell/game_setup.h"

#include "core/asset_loaders.h"
#include "core/controls.h"
#include "core/game_db.h"
#include "core/game_language.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/settings.h"
#include "frontend/gui/event.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/lap_record_prompt.h"
#include "frontend/message_box.h"
#include "frontend/options_screen.h"
#include "frontend/race_info_screen.h"
#include "frontend/screens.h"
#include "frontend/skin_setup.h"
#include "locale/locale.h"
#include "platform/audio_channel.h"
#include "platform/audio_driver.h"
#include "platform/draw_state.h"
#include "platform/gamepads.h"
#include "platform/input.h"
#include "progress/achievement.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_views.h"
#include "race/format_time.h"
#include "race/particle.h"
#include "race/race_control.h"
#include "race/race_hooks.h"
#include "race/race_hud.h"
#include "race/screen_message.h"
#include "race/star_field.h"
#include "race/weapon.h"
#include "shell/achievement_setup.h"
#include "shell/loading_screen.h"
#include "shell/menu_frame.h"
#include "shell/music_player.h"
#include "shell/race_session.h"
#include "shell/render_race.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_look.h"

namespace {

constexpr int kSplashMs = 250;

void AllocateChannels(std::unique_ptr<TChannel> (&channels)[5]) {
  for (auto& channel : channels) channel = AllocChannel();
  Channel1 = channels[0].get();
  Channel2 = channels[1].get();
  Channel3 = channels[2].get();
  Channel4 = channels[3].get();
  Channel5 = channels[4].get();
}

// The large font the game draws its texts with: the display face for English, the plainer
// one where accents must read.
ImageFontPtr LoadLargeFont(const std::string& language) {
  ImageFontPtr font = language == "en" ? LoadFontChecked("incbin::Inc/goodtime.ttf", 32, 4)
                                       : LoadFontChecked("incbin::Inc/trebucbd.ttf", 30, 4);
  SetImageFont(font.get());
  return font;
}

// The loading bar moves on in tenths while the pictures and sounds load, from 20 % to 70 %.
void ShowMediaProgress(float done) {
  static int shown = 0;
  const int percent = 20 + static_cast<int>(done * 5) * 10;
  if (percent == shown) return;
  shown = percent;
  ShowLoading(percent);
}

void LoadSharedMedia() {
  LoadGameMedia(ShowMediaProgress);
  ShowLoading(80);
  TParticle::SetUpParticleImage();
  ShowLoading(90);
}

void CreateTrack() {
  Track = TTrack::Create();
  Track->tileset = TTileSet::Create();
  InstallRaceTrackHooks();
  Track->hooks.startMusic = [] { PlayMusic(0); };
  Track->hooks.flushMouse = [] { FlushMouse(); };
  Track->hooks.messageBox = [](const std::string& key) { MessageBox(key, 0); };
}

void FillTrackLook() {
  TrackLook.glow = ImgGlowDot.get();
  TrackLook.gridGlow = ImgGridGlow.get();
  TrackLook.backdrop = DrawRaceBackdrop;
  TrackLook.wallColour = LoadEngineText("colwall");
  TrackLook.drawCarsMini = [] { TCar::DrawAllMini(); };
  TrackLook.text = [](const std::string& phrase) { return TLocale::getText(phrase); };
  TrackLook.formatTime = [](int ms) { return FormatTime(ms, 0); };
  // The player of the half being drawn: each half of a split screen marks its own lines.
  TrackLook.playerLastWayLine = [](int& lastwayline) {
    const TCar* player = TCar::SelectPlayerCar(ViewedPlayer());
    if (!player) return false;
    lastwayline = player->lastwayline;
    return true;
  };
  TrackLook.playerNextPoint = []() -> const TWayPoint* {
    const TCar* player = TCar::SelectPlayerCar(ViewedPlayer());
    return player ? player->nextwp : nullptr;
  };
}

void FillRaceHooks() {
  Race().hooks.musicTitle = [] { return MusicTitle(); };
  Race().hooks.startSignal = [] {
    if (TChannel* music = MusicChannel()) music->SetPaused(0);
  };
  Race().hooks.messageBox = [](const std::string& key) { MessageBox(key, 0); };
  Race().hooks.storeLapRecord = AskLapRecordHolder;
  Race().hooks.showRaceInfo = ShowRaceInfo;
  Race().hooks.shake = RumblePlayerPad;
  RaceHud.drawInterface = [] { kui_GUI::Refresh(); };
  // The shoot presses of the whole race are still pending when the results come into view.
  RaceHud.resultsOpened = [] {
    Log("Results shown");
    DiscardHits();
    kui_ClearEvents();
  };
  SetRaceInterface([] { kui_GUI::Refresh(); });
  ScreenHooks.frame = [] { MenuFrame(0, 1, 0, ""); };
  ScreenHooks.musicVolume = [](float volume) {
    if (TChannel* music = MusicChannel()) music->SetVolume(volume);
  };
  SetFadeFrame([](const std::string& prompt) { MenuFrame(0, 0, 0, prompt); });
}

void ClearHooks() {
  TrackLook = TTrackLook{};
  Race().hooks = TRaceHooks{};
  RaceHud.drawInterface = nullptr;
  RaceHud.resultsOpened = nullptr;
  SetRaceInterface(nullptr);
  ScreenHooks = TScreenHooks{};
  SetFadeFrame(nullptr);
}

void FillScreens() {
  if (auto* version = FindGadget<kui_TLabel>("pan_title/lbl_version")) version->SetText(VersionText);
  CreateExitButton();
}

}  // namespace

void StartAudio() {
  if (SetAudioDriver("OpenAL")) {
    Log("AudioDriver: OpenAL");
    return;
  }
  const int mixer = SetAudioDriver("FreeAudio");
  Log("AudioDriver: FreeAudio");
  if (!mixer) Log("No audio output: the game runs silent");
}

// In the order of a start: the splash and the loading bar first, then the interface, the
// language's fonts, the audio, the shared media, the track, the controls, the ships.
TGameSetup::TGameSetup(const std::string& language) {
  LoadSplashMedia();
  ShowSplash(ImgSplash1.get(), kSplashMs);
  ShowLoading(0);
  const std::string code = ChooseLanguage(language);
  Log("Load Skin");
  LoadInterface(code, false);
  ShowLoading(10);
  largeFont_ = LoadLargeFont(code);
  StartAudio();
  AllocateChannels(channels_);
  ShowLoading(20);
  LoadSharedMedia();
  CreateTrack();
  ShowLoading(100);
  Log(OpenGamepads());
  LoadOptions();
  const TextLookup text = [](const std::string& key) { return TLocale::getText(key); };
  SetControlTextLookup(text);
  BuildKeyNames(text);
  FillTrackLook();
  FillRaceHooks();
  SetUpAchievements();
  CreateShipsOnce();
  ShowLoading(110);
  FillScreens();
  CreateStars();
  // Building the gadgets posted their first values as actions; nobody moved them.
  kui_ClearEvents();
}

TGameSetup::~TGameSetup() {
  StopMusic();
  // Live particles, messages and shots hold the pictures freed below.
  TParticle::ClearAll();
  TScreenMessage::ClearAll();
  TWeapon::ClearAll();
  TCar::ResetChannelsAll();
  ClearHooks();
  TAchievement::ClearAll();
  TCar::ClearAll();
  SetImageFont(nullptr);
  Track.reset();
  Stars.reset();
  kui_GUI::Reset();
  ExitButton = nullptr;
  FreeGameMedia();
  for (auto& channel : channels_) channel.reset();
  Channel1 = Channel2 = Channel3 = Channel4 = Channel5 = nullptr;
  ShutdownAudio();
  CloseGamepads();
}
