// Short floating texts on the screen ("3", "GO!", a weapon's name) that fade in, grow and
// fade out; messages at one place wait for each other.
#pragma once

#include <string>
#include <vector>

class TScreenMessage {
 public:
  int x = 0, y = 0;
  // The seat (player 1 or 2) whose half of a split screen it is shown in, x and y in the
  // half; 0: the whole window, every seat.
  int seat = 0;
  std::string message;
  int starttime = 0, delaytime = 0, finishtime = 0;
  float alfa = 0;
  float scl = 0;

  static std::vector<TScreenMessage>& list();
  static void Create(int x, int y, const std::string& message, int delaytime, float scale, int seat = 0);
  // A message for one player (a ship's controller), centred aboveBottom pixels above the
  // bottom of that player's view: their half of a split screen, else the window.
  static void CreateFor(int player, int aboveBottom, const std::string& message, int delaytime, float scale);
  // A message for everyone (the countdown): centred at fy of the height, in the window, or
  // in each half of a split screen.
  static void CreateForAll(float fy, const std::string& message, int delaytime, float scale);
  // The messages of that player's half; every message without a split.
  static void ClearFor(int player);
  // That player's messages of this text (every seat's without a split), gone at once.
  static void WithdrawFor(int player, const std::string& message);
  static void DrawAll();
  static void ClearAll();
  // Draws this message; false once it has finished and must leave the list.
  bool Draw();
  // The size the message is drawn at now: it grows by half over its life.
  float CurrentScale() const;
  // That size made smaller where the text would not fit across its view (its half of a split
  // screen, else the window).
  float DrawnScale() const;

 private:
  // Set by the first message: until then there is no list to clear.
  static bool listMade;
  // The time unit of the fades: a hundredth of the message's life, at least 1 ms.
  int LifeUnit() const;
  void UpdateAlpha();
};
