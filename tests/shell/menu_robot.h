// A player made of input events: it moves the mouse onto gadgets found by path, holds the
// button for several frames as a person does, presses keys and waits for screens. It acts
// once a frame, from the flip, so it keeps playing inside every nested loop of the game (a
// race, a message box, a fade) and moves the virtual clock on by one frame each time.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/message_box.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_events.h"

class TMenuRobot {
 public:
  // A step answers true once it is done; the next starts on the following frame.
  using TStep = std::function<bool()>;

  static constexpr int kFrameMs = 16;
  static constexpr int kHoldFrames = 6;  // about 100 ms, as a person clicks

  TMenuRobot() {
    SetFlipHook([this] { OnFrame(); });
  }
  ~TMenuRobot() { SetFlipHook(nullptr); }
  TMenuRobot(const TMenuRobot&) = delete;
  TMenuRobot& operator=(const TMenuRobot&) = delete;

  void Then(TStep step) { steps_.push_back(std::move(step)); }

  // Waits until the gadget shows, then clicks its middle with a held press.
  void Click(const std::string& path) {
    auto frame = std::make_shared<int>(0);
    Then([path, frame] {
      kui_TGadget* gadget = kui_FindGadget(path);
      if (*frame == 0 && (!gadget || !Visible(*gadget))) return false;
      if (*frame == 0) {
        const int x = static_cast<int>(ScreenX(*gadget) + gadget->gW / 2);
        const int y = static_cast<int>(ScreenY(*gadget) + gadget->gH / 2);
        EmitInputEvent({kEventMouseMove, 0, x, y});
        EmitInputEvent({kEventMouseDown, 1, x, y});
      }
      if (++*frame < kHoldFrames) return false;
      EmitInputEvent({kEventMouseUp, 1, 0, 0});
      return true;
    });
  }
  // Waits until the table shows with rows, then clicks row (counted from the first one in
  // view, and round again past the last one in view) with a held press.
  void ClickTableRow(const std::string& path, int wanted) {
    auto frame = std::make_shared<int>(0);
    Then([path, wanted, frame] {
      auto* table = dynamic_cast<kui_TTable*>(kui_FindGadget(path));
      if (*frame == 0 && (!table || !Visible(*table) || table->CountItems() == 0)) return false;
      if (*frame == 0) {
        const int row = wanted % std::max(1, std::min(table->CountItems(), RowsInView(*table)));
        const int x = static_cast<int>(ScreenX(*table) + table->gW / 2);
        const int rowsTop = static_cast<int>(ScreenY(*table)) + (table->gIH + 2) * table->gHeader + table->gOY;
        const int y = rowsTop + row * (table->gIH + 2) + table->gIH / 2;
        EmitInputEvent({kEventMouseMove, 0, x, y});
        EmitInputEvent({kEventMouseDown, 1, x, y});
      }
      if (++*frame < kHoldFrames) return false;
      EmitInputEvent({kEventMouseUp, 1, 0, 0});
      return true;
    });
  }
  // How many rows of the table fit in view without scrolling.
  static int RowsInView(const kui_TTable& table) {
    return static_cast<int>(table.gH - float((table.gIH + 2) * table.gHeader)) / (table.gIH + 2);
  }
  void WaitForScreen(const std::string& screen) {
    Then([screen] { return kui_CurrentScreenName() == screen; });
  }
  // Waits for the message box with the text of key and answers it with the yes button
  // (or no).
  void AnswerMessage(const std::string& key, bool yes) {
    Then([key, this] {
      auto* label = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_messageboxfore/lbl_Description"));
      if (!MessageBoxOpen || !label || label->gOrigText.rfind(TLocale::getText(key).substr(0, 12), 0) != 0) return false;
      messages.push_back(key);
      return true;
    });
    Click(yes ? "pan_messageboxfore/btn_yes" : "pan_messageboxfore/btn_no");
  }
  void PressKey(int code) {
    Then([code] {
      EmitInputEvent({kEventKeyDown, code, 0, 0});
      EmitInputEvent({kEventKeyUp, code, 0, 0});
      return true;
    });
  }
  // Holds a key down until done() answers true, then lets it go.
  void HoldKeyUntil(int code, std::function<bool()> done) {
    Then([code, done] {
      if (!done()) {
        EmitInputEvent({kEventKeyDown, code, 0, 0});
        return false;
      }
      EmitInputEvent({kEventKeyUp, code, 0, 0});
      return true;
    });
  }
  void Wait(int count) {
    auto left = std::make_shared<int>(count);
    Then([left] { return --*left <= 0; });
  }

  bool Done() const { return steps_.empty(); }
  // The game is ended by close requests, one a frame, after limitFrames.
  int limitFrames = 200000;
  int frames = 0;
  int stepsDone = 0;
  std::vector<std::string> messages;

 private:
  // Shown, and on the current screen or in an open pop-up.
  static bool Visible(const kui_TGadget& gadget) {
    const kui_TGadget* root = &gadget;
    for (const kui_TGadget* g = &gadget; g; g = g->gParent) {
      if (g->gHidden) return false;
      root = g;
    }
    const auto& popUps = kui_GUI::PopUps();
    if (std::find(popUps.begin(), popUps.end(), root) != popUps.end()) return true;
    const kui_TScreen* screen = kui_GUI::CurrentScreen();
    return screen && std::find(screen->gPanels.begin(), screen->gPanels.end(), root) != screen->gPanels.end();
  }
  static float ScreenX(const kui_TGadget& gadget) {
    float x = 0;
    for (const kui_TGadget* g = &gadget; g; g = g->gParent) x += g->gX;
    return x;
  }
  static float ScreenY(const kui_TGadget& gadget) {
    float y = 0;
    for (const kui_TGadget* g = &gadget; g; g = g->gParent) y += g->gY;
    return y;
  }

  void OnFrame() {
    AdvanceVirtualClock(kFrameMs);
    ++frames;
    if (!steps_.empty() && steps_.front()()) {
      steps_.pop_front();
      ++stepsDone;
    }
    if (frames >= limitFrames) EmitInputEvent({kEventAppTerminate, 0, 0, 0});
  }

  std::deque<TStep> steps_;
};
