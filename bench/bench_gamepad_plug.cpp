// How soon a gamepad plugged in is usable, and a pad pulled out noticed: SDL's virtual
// joystick plugged in 50 times with A held, the real clock read from the plug to the first
// ControlDown of accelerate on it, and from the pull to the departure notice (the race pauses
// on it). The goal is under a second; the game polls every frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/controls.h"
#include "core/game_types.h"
#include "platform/gamepads.h"
#include "platform/input.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

void Print(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-34s median %.3f ms, worst %.3f ms (%zu plugs)\n", what, times[times.size() / 2], times.back(),
              times.size());
}

}  // namespace

int main() {
  std::printf("%s\n", OpenGamepads().c_str());
  std::vector<double> usable, noticed;
  for (int run = 0; run < 50; ++run) {
    const Clock::time_point plugged = Clock::now();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!joystick) {
      std::printf("no virtual joystick: %s\n", SDL_GetError());
      return 1;
    }
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // A frame of the game: it polls, then reads the controls.
    while (Ms(plugged) < 1000) {
      PollSystem();
      if (ControlDown(kControlAccelerate)) break;
    }
    usable.push_back(Ms(plugged));
    const Clock::time_point pulled = Clock::now();
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    TPadNotice notice;
    bool gone = false;
    while (!gone && Ms(pulled) < 1000) {
      PollSystem();
      while (TakePadNotice(notice)) gone = gone || !notice.connected;
    }
    noticed.push_back(Ms(pulled));
  }
  Print("plugged in to usable:", usable);
  Print("pulled out to noticed:", noticed);
  CloseGamepads();
  const bool met = *std::max_element(usable.begin(), usable.end()) < 1000 &&
                   *std::max_element(noticed.begin(), noticed.end()) < 1000;
  std::printf("goal (under a second): %s\n", met ? "met" : "MISSED");
  return met ? 0 : 1;
}
