/*
 * Posts the next credits line as a screen message once more than kLineEveryMs has passed since the
 * last one.
 */
#include "frontend/credits_ticker.h"

#include <string>

#include "core/game_state.h"
#include "race/screen_message.h"

namespace {

constexpr int kLineEveryMs = 5000;
constexpr int kLineShownMs = 3000;
constexpr float kLineScale = 0.8f;

int lineTime = 0;
size_t lineIndex = 0;

}  // namespace

void CreditsTicker() {
  if (GameTime <= lineTime + kLineEveryMs) return;
  const std::string line = lineIndex < CreditsLines.size() ? CreditsLines[lineIndex] : std::string();
  // Wraps to 0 after the last line, so with three lines the index runs 0, 1, 2, 0.
  lineIndex = lineIndex + 1 < CreditsLines.size() ? lineIndex + 1 : 0;
  lineTime = GameTime;
  TScreenMessage::Create(ScreenW / 2, ScreenH - kCreditsAboveBottom, line, kLineShownMs, kLineScale);
}

void ResetCreditsTicker() {
  lineTime = 0;
  lineIndex = 0;
}
