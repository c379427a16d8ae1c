/*
 * Holds the state the menu screens share: the exit button and whether it shows the quit picture,
 * which SetExitPicture switches and ExitPressGoesAhead reads, plus the interface sounds and the
 * frame hook. ShowStartScreen and LeaveStartScreen are the points that flip the button between
 * quit and back.
 */
#include "frontend/screens.h"

#include "core/game_media.h"
#include "core/game_state.h"
#include "frontend/gui/button.h"
#include "frontend/message_box.h"
#include "platform/audio_channel.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "race/screen_message.h"

kui_TButton* ExitButton = nullptr;
TScreenHooks ScreenHooks;

namespace {

bool exitQuits = true;  // the exit button shows the quit picture

// Skips the sound rather than cut off one still playing on Channel5, and sets the channel to
// FxVolume after each play.
void PlayOnInterfaceChannel(TSound* sound) {
  if (!Channel5 || !sound || Channel5->Playing()) return;
  sound->Play(Channel5);
  Channel5->SetVolume(FxVolume);
}

}  // namespace

kui_TButton* CreateExitButton() {
  kui_TGadget* panel = kui_GUI::GetPanel("pan_exitgame");
  // The assignment also clears ExitButton, so SetExitPicture then changes only the back gadget.
  if (!panel) return ExitButton = nullptr;
  ExitButton = kui_TButton::CreateImg("btn_ExitGame", ResolveDataPath("Skin/Graphics/Buttons/QuitSmall.png"), 7, 7,
                                      16, 16, panel);
  return ExitButton;
}

void SetExitPicture(bool back) {
  exitQuits = !back;
  if (ExitButton) ExitButton->SetImage(back ? ImgBackSmall.get() : ImgQuitSmall.get());
  // Escape and a pad's B go back where the arrow does; they never quit the game.
  kui_GUI::SetBackGadget(back ? ExitButton : nullptr);
}

bool ExitPressGoesAhead(bool byKey) {
  // A mouse click, or any press on the back picture, goes ahead without a question.
  if (!byKey || !exitQuits) return true;
  return MessageBox("CMESSAGE_QUITGAME", 1) == 1;
}

void ShowStartScreen() {
  SetExitPicture(false);
  kui_ShowScreen("screen_start");
}

void LeaveStartScreen() {
  TScreenMessage::ClearAll();
  SetExitPicture(true);
}

void PlayClick() { PlayOnInterfaceChannel(SndClick.get()); }
void PlayOpen() { PlayOnInterfaceChannel(SndOpen.get()); }

void ShowGadget(const std::string& path, bool show) {
  kui_TGadget* gadget = kui_FindGadget(path);
  if (!gadget) return;
  if (show) {
    gadget->Show();
  } else {
    gadget->Hide();
  }
}

void DiscardHits() {
  FlushKeys();
  FlushMouse();
  FlushJoy();
}

void ScreenFrame() {
  if (ScreenHooks.frame) ScreenHooks.frame();
}
