/*
 * Turns input events into polled state: held flags and hit counts for each key and button, a ring
 * of typed characters, the pointer and wheel, and the suspend and close flags. KeyHit and MouseHit
 * read and then clear the counts. Held flags change only through events or flushes.
 */
#include "platform/input_store.h"

namespace {

// Code 0 and codes from kKeys upward are ignored; valid buttons are 1 to 3.
bool ValidKey(int code) { return code > 0 && code < TInputStore::kKeys; }
bool ValidButton(int button) { return button > 0 && button < TInputStore::kButtons; }

}  // namespace

void TInputStore::OnEvent(const TInputEvent& event) {
  switch (event.id) {
    case kEventAppSuspend:
    case kEventAppResume:
      // Suspending or resuming clears held keys, buttons, hits and the wheel, so nothing reads as
      // held across the change.
      FlushKeys();
      FlushMouse();
      suspended_ = event.id == kEventAppSuspend ? 1 : 0;
      break;
    case kEventAppTerminate: terminate_ = 1; break;
    case kEventKeyDown:
      // A hit counts only when the key goes from up to down, so repeated key-down events while it
      // is held add nothing.
      if (ValidKey(event.data) && !keyDown_[event.data]) {
        keyDown_[event.data] = 1;
        ++keyHits_[event.data];
      }
      break;
    case kEventKeyUp:
      if (ValidKey(event.data)) keyDown_[event.data] = 0;
      break;
    case kEventKeyChar:
      // put_ and take_ only grow and wrap together as unsigned values, so put_ - take_ is the
      // number waiting; with put_ 300 and take_ 50, 250 are waiting and the next one goes to slot
      // 44. New characters are dropped once 256 are waiting.
      if (put_ - take_ < unsigned(kQueue)) queue_[put_++ % kQueue] = event.data;
      break;
    case kEventMouseDown:
      if (ValidButton(event.data) && !mouseDown_[event.data]) {
        mouseDown_[event.data] = 1;
        ++mouseHits_[event.data];
      }
      break;
    case kEventMouseUp:
      if (ValidButton(event.data)) mouseDown_[event.data] = 0;
      break;
    case kEventMouseMove:
      mouseX_ = event.x;
      mouseY_ = event.y;
      break;
    case kEventMouseWheel: mouseZ_ += event.data; break;
    default: break;
  }
}

int TInputStore::KeyHit(int code) {
  if (!ValidKey(code)) return 0;
  const int hits = keyHits_[code];
  keyHits_[code] = 0;
  return hits;
}

int TInputStore::KeyDown(int code) const { return ValidKey(code) ? keyDown_[code] : 0; }

int TInputStore::GetChar() {
  if (take_ == put_) return 0;
  return queue_[take_++ % kQueue];
}

void TInputStore::FlushKeys() {
  for (int i = 0; i < kKeys; ++i) keyDown_[i] = 0;
  FlushKeyPresses();
}

void TInputStore::FlushKeyPresses() {
  for (int i = 0; i < kKeys; ++i) keyHits_[i] = 0;
  put_ = take_ = 0;
}

int TInputStore::MouseHit(int button) {
  if (!ValidButton(button)) return 0;
  const int hits = mouseHits_[button];
  mouseHits_[button] = 0;
  return hits;
}

int TInputStore::MouseDown(int button) const { return ValidButton(button) ? mouseDown_[button] : 0; }

void TInputStore::FlushMouse() {
  for (int i = 0; i < kButtons; ++i) mouseDown_[i] = mouseHits_[i] = 0;
  mouseZ_ = 0;
}

int TInputStore::AppTerminate() {
  const int requested = terminate_;
  terminate_ = 0;
  return requested;
}
