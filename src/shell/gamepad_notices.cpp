/*
 * Turns the pad queue into log lines and three-second on-screen messages; one call drains every
 * notice waiting.
 */
#include "shell/gamepad_notices.h"

#include "core/game_state.h"
#include "core/log.h"
#include "locale/locale.h"
#include "platform/gamepads.h"
#include "race/screen_message.h"

namespace {

constexpr int kNoticeMs = 3000;

std::string NoticeText(const TPadNotice& notice) {
  if (!notice.connected) return TLocale::getText("CMESSAGE_PADDISCONNECTED");
  std::string text = TLocale::getText("CMESSAGE_PADCONNECTED");
  // Only the first "$item" (5 characters) takes the pad's name; without one the text is shown as
  // translated.
  if (const size_t at = text.find("$item"); at != std::string::npos) text.replace(at, 5, notice.name);
  return text;
}

}  // namespace

bool TellGamepadNotices() {
  bool gone = false;
  TPadNotice notice;
  while (TakePadNotice(notice)) {
    Log((notice.connected ? "Gamepad connected: " : "Gamepad disconnected: ") + notice.name);
    // Above the credits line of the start screen and the race's bottom messages.
    TScreenMessage::Create(ScreenW / 2, ScreenH - 120, NoticeText(notice), kNoticeMs, 0.7f);
    // Stays true once set, so one removal among several notices is still reported.
    gone = gone || !notice.connected;
  }
  return gone;
}
