// A gamepad made by SDL itself: a virtual joystick, given a game controller mapping whose
// buttons and axes are numbered as SDL numbers a pad's (button b is SDL button b, axis a is
// SDL axis a), so tests press "A" and push "the left stick" through the real input path.
// Without a mapping it stays a raw joystick. Each change arrives with the next PollSystem.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/input.h"

class TVirtualPad {
 public:
  explicit TVirtualPad(bool mapped = true, const char* name = "Quorvex Test Pad") {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    index_ = SDL_JoystickAttachVirtual(mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_THROTTLE,
                                       SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index_ < 0) return;
    char guid[64] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index_), guid, sizeof guid);
    guid_ = guid;
    joystick_ = SDL_JoystickOpen(index_);
    id_ = SDL_JoystickInstanceID(joystick_);
    if (mapped) {
      SDL_GameControllerAddMapping((guid_ + "," + name +
                                    ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                                    "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
                                    "misc1:b15,paddle1:b16,paddle2:b17,paddle3:b18,paddle4:b19,touchpad:b20,"
                                    "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,")
                                       .c_str());
    }
    // Triggers rest at their low end, sticks in the middle.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) Axis(axis, 0);
    PollSystem();
  }
  ~TVirtualPad() { Unplug(); }
  TVirtualPad(const TVirtualPad&) = delete;
  TVirtualPad& operator=(const TVirtualPad&) = delete;

  bool Ready() const { return joystick_ != nullptr; }
  const std::string& Guid() const { return guid_; }

  void Button(int button, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    PollSystem();
  }
  // A press and release, seen by the game as one press.
  void Tap(int button) {
    Button(button, true);
    Button(button, false);
  }
  // -1 .. 1; a trigger's 0 is at rest.
  void Axis(int axis, float value) {
    const bool trigger = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    const float raw = trigger ? value * 65535.0f - 32768.0f : value * 32767.0f;
    if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, Sint16(raw < -32768 ? -32768 : raw > 32767 ? 32767 : raw));
    PollSystem();
  }
  void Unplug() {
    if (joystick_) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    if (index_ >= 0) {
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
      }
    }
    index_ = -1;
    PollSystem();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

 private:
  int index_ = -1;
  SDL_JoystickID id_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  std::string guid_;
};
