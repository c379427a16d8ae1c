#include "race/screen_message.h"

#include "platform/draw_state.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/log.h"
#include "race/race.h"
#include "race/race_views.h"

bool TScreenMessage::listMade = false;

namespace {

// A message waits this long after the one before it at the same place has gone.
constexpr int kQueueGapMs = 500;
// What a message keeps clear of its view's left and right edges.
constexpr int kSideMargin = 12;

}  // namespace

std::vector<TScreenMessage>& TScreenMessage::list() {
  static std::vector<TScreenMessage> messages;
  return messages;
}

void TScreenMessage::Create(int x, int y, const std::string& message, int delaytime, float scale, int seat) {
  if (!Race().seen()) return;
  TScreenMessage created;
  created.x = x;
  created.y = y;
  created.seat = seat;
  created.message = message;
  created.starttime = GameTime;
  created.delaytime = delaytime;
  created.finishtime = GameTime + delaytime;
  created.alfa = 1;
  created.scl = scale;
  if (!listMade) {
    listMade = true;
    list().reserve(16);
  }
  list().push_back(created);
  Log("Create message: " + message);
}

void TScreenMessage::CreateFor(int player, int aboveBottom, const std::string& message, int delaytime, float scale) {
  const TRaceView* view = ViewOfPlayer(player);
  const int w = view ? view->w : ScreenW, h = view ? view->h : ScreenH;
  Create(w / 2, h - aboveBottom, message, delaytime, scale, view ? player : 0);
}

void TScreenMessage::CreateForAll(float fy, const std::string& message, int delaytime, float scale) {
  if (!ViewOfPlayer(1)) {
    Create(ScreenW / 2, int(float(ScreenH) * fy + 0.5f), message, delaytime, scale);
    return;
  }
  for (const TRaceView* view : RaceViews()) {
    Create(view->w / 2, int(float(view->h) * fy + 0.5f), message, delaytime, scale, view->player);
  }
}

void TScreenMessage::ClearFor(int player) {
  if (!ViewOfPlayer(player)) {
    ClearAll();
    return;
  }
  std::erase_if(list(), [player](const TScreenMessage& message) { return message.seat == player; });
}

void TScreenMessage::WithdrawFor(int player, const std::string& text) {
  const int seat = ViewOfPlayer(player) ? player : 0;
  std::erase_if(list(), [&](const TScreenMessage& message) { return message.seat == seat && message.message == text; });
}

void TScreenMessage::DrawAll() {
  std::vector<TScreenMessage>& messages = list();
  int previousFinish = 0, previousX = 0, previousY = 0, previousSeat = 0;
  size_t kept = 0;
  for (size_t k = 0; k < messages.size(); ++k) {
    TScreenMessage& message = messages[k];
    if (message.starttime < previousFinish && message.x == previousX && message.y == previousY &&
        message.seat == previousSeat) {
      message.starttime = previousFinish + kQueueGapMs;
      message.finishtime = message.starttime + message.delaytime;
    }
    previousFinish = message.finishtime;
    previousX = message.x;
    previousY = message.y;
    previousSeat = message.seat;
    if (!message.Draw()) continue;
    if (kept != k) messages[kept] = std::move(message);
    ++kept;
  }
  messages.resize(kept);
  SetScale(1, 1);
  SetAlpha(1);
}

void TScreenMessage::ClearAll() {
  if (!listMade) return;
  Log("TScreenMessage.ClearAll");
  for (TScreenMessage& message : list()) message.message.clear();
  list().clear();
}

int TScreenMessage::LifeUnit() const {
  const int unit = (finishtime - starttime) / 100;
  return unit == 0 ? 1 : unit;
}

float TScreenMessage::CurrentScale() const {
  return scl + float(GameTime - starttime) / float(LifeUnit()) / 200.0f;
}

float TScreenMessage::DrawnScale() const {
  const TRaceView* view = seat > 0 ? ViewOfPlayer(seat) : nullptr;
  const int room = (view ? view->w : ScreenW) - 2 * kSideMargin;
  return ScaleToFit(message, CurrentScale(), float(room));
}

void TScreenMessage::UpdateAlpha() {
  const int unit = LifeUnit();
  const int t = GameTime - starttime;
  if (t < 25 * unit) {
    alfa = float(t) / float(unit) / 25.0f;
  } else if (t > 75 * unit) {
    alfa = float(finishtime - GameTime) / float(unit) / 25.0f;
  } else {
    // Full in between: a frame that skipped the end of the fade-in must not leave the
    // message dim (or, when first drawn at its start, invisible) until the fade-out.
    alfa = 1;
  }
}

bool TScreenMessage::Draw() {
  if (GameTime < starttime) return true;
  if (GameTime > finishtime) return false;
  UpdateAlpha();
  if (!message.empty()) {
    SetColor(255, 255, 255);
    // A player's message stays in that player's half; once the split is over it is drawn
    // where it stands in the window.
    const TRaceView* view = seat > 0 ? ViewOfPlayer(seat) : nullptr;
    const float ox = view ? float(view->x) : 0, oy = view ? float(view->y) : 0;
    // Drawn at the fading alpha: a fixed alpha of 1 here would hide the fades.
    DrawTextAligned(message, ox + float(x), oy + float(y), 1, 1, DrawnScale(), alfa);
  }
  return true;
}
