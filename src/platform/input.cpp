/*
 * Keeps one input state for the whole process and pumps SDL events into it. PollSystem turns each
 * pending SDL event into zero or more input events, adjusts mouse capture and passes each one to
 * EmitInputEvent. EmitInputEvent updates the store first and then calls the listeners in id order.
 * Every query polls before it reads the store, so listeners may run inside any query.
 */
#include "platform/input.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/gamepads.h"
#include "platform/graphics.h"
#include "platform/sdl_events.h"

namespace {

struct TInputState {
  TInputStore store;
  std::map<int, InputListener> listeners;
  int nextListener = 1;
  bool polling = false;
  bool eventsReady = false;
  int buttonsHeld = 0;
};

TInputState& State() {
  // Built on first use and kept for the rest of the program.
  static TInputState* state = new TInputState;
  return *state;
}

// The pointer stays with the window while a button is held, as a drag expects.
void CaptureWhileHeld(const TInputEvent& event) {
  TInputState& s = State();
  // Every press raises the count, but capture only changes when the count goes from 0 to 1 or from
  // 1 to 0; the check on release keeps an unmatched release from making it negative.
  if (event.id == kEventMouseDown && s.buttonsHeld++ == 0) SDL_CaptureMouse(SDL_TRUE);
  if (event.id == kEventMouseUp && s.buttonsHeld > 0 && --s.buttonsHeld == 0) SDL_CaptureMouse(SDL_FALSE);
}

}  // namespace

int AddInputListener(InputListener listener) {
  TInputState& s = State();
  s.listeners[s.nextListener] = std::move(listener);
  return s.nextListener++;
}

void RemoveInputListener(int id) { State().listeners.erase(id); }

void EmitInputEvent(const TInputEvent& event) {
  TInputState& s = State();
  // The store takes the event before the listeners run, so a listener that queries input already
  // sees this event.
  s.store.OnEvent(event);
  // A copy: a listener may add or remove listeners.
  const std::map<int, InputListener> listeners = s.listeners;
  for (const auto& entry : listeners) entry.second(event);
}

void PollSystem() {
  TInputState& s = State();
  // A listener that calls a query comes back here; the flag makes that inner call return without
  // pulling more events.
  if (s.polling) return;
  s.polling = true;
  // This is tried again on every poll until SDL's event subsystem starts; until then no events are
  // read.
  if (!s.eventsReady) s.eventsReady = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  SDL_Event event;
  std::vector<TInputEvent> events;
  while (s.eventsReady && SDL_PollEvent(&event)) {
    NoteGamepadEvent(event);
    events.clear();
    TranslateSdlEvent(event, GraphicsWindowId(), events);
    for (const TInputEvent& input : events) {
      CaptureWhileHeld(input);
      EmitInputEvent(input);
    }
  }
  s.polling = false;
}

TInputStore& InputStore() { return State().store; }

int KeyHit(int code) {
  PollSystem();
  return State().store.KeyHit(code);
}

int KeyDown(int code) {
  PollSystem();
  return State().store.KeyDown(code);
}

int GetChar() {
  PollSystem();
  return State().store.GetChar();
}

void FlushKeys() {
  PollSystem();
  State().store.FlushKeys();
}

void FlushKeyPresses() {
  PollSystem();
  State().store.FlushKeyPresses();
}

int MouseX() {
  PollSystem();
  return State().store.MouseX();
}

int MouseY() {
  PollSystem();
  return State().store.MouseY();
}

int MouseZ() {
  PollSystem();
  return State().store.MouseZ();
}

int MouseHit(int button) {
  PollSystem();
  return State().store.MouseHit(button);
}

int MouseDown(int button) {
  PollSystem();
  return State().store.MouseDown(button);
}

void FlushMouse() {
  PollSystem();
  State().store.FlushMouse();
}

void ShowMouse() { SDL_ShowCursor(SDL_ENABLE); }
void HideMouse() { SDL_ShowCursor(SDL_DISABLE); }

int AppTerminate() {
  PollSystem();
  return State().store.AppTerminate();
}

int AppSuspended() {
  PollSystem();
  return State().store.AppSuspended();
}
