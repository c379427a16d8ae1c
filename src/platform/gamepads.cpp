/*
 * Keeps one shared state for every connected joystick, fed by the SDL events passed to
 * NoteGamepadEvent. That state holds per-button press counts, menu action counts shared by all
 * pads, and a queue of arrival and departure notices. The public functions number pads only among
 * those with an open game controller, in arrival order. An unmapped joystick therefore never has
 * an index, and every later pad's index drops by one when an earlier pad leaves. Press counters
 * build up until a Pad...Hit call reads and zeroes them, or FlushPads drops them all. Events are
 * ignored until OpenGamepads has succeeded, and CloseGamepads closes every controller and empties
 * the state.
 */
#include "platform/gamepads.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

// A stick counts as a menu move past this, and is ready for the next once back inside kRearm.
constexpr float kMenuPush = 0.5f;
// Rearm is below push, so a stick hovering near 0.5 does not count twice: after a push, a value of
// 0.4 keeps the direction held, and only a value under 0.3 frees it.
constexpr float kMenuRearm = 0.3f;

// One connected joystick; hits counts the presses of each button since that count was last read.
struct TPad {
  // SDL's instance id, matched against the which field of events.
  SDL_JoystickID id = -1;
  SDL_GameController* controller = nullptr;  // null: a joystick without a mapping
  std::string name;
  std::array<int, kPadButtons> hits{};
  int stickX = 0, stickY = 0;  // the left stick's last menu direction: -1, 0, 1
};

struct TPadState {
  // Gates NoteGamepadEvent and decides whether CloseGamepads quits the subsystem.
  bool open = false;
  std::vector<TPad> pads;  // every joystick connected, in the order it arrived
  std::deque<TPadNotice> notices;
  // Counted from every pad together, one slot per TPadMenu value.
  std::array<int, size_t(TPadMenu::kCount)> menuHits{};
};

TPadState& State() {
  // Allocated once and never deleted, so the state is never destroyed at exit.
  static TPadState* state = new TPadState;
  return *state;
}

// Rebuilt on each call. The pointers point into pads, so they hold only until a pad is added or
// erased. With pads [unmapped joystick, A, B], index 0 is A and index 1 is B.
std::vector<TPad*> Mapped() {
  std::vector<TPad*> mapped;
  for (TPad& pad : State().pads) {
    if (pad.controller) mapped.push_back(&pad);
  }
  return mapped;
}

TPad* MappedPad(int index) {
  const std::vector<TPad*> mapped = Mapped();
  // Any index out of range, negative included, gives null.
  return index >= 0 && index < int(mapped.size()) ? mapped[size_t(index)] : nullptr;
}

TPad* ById(SDL_JoystickID id) {
  for (TPad& pad : State().pads) {
    if (pad.id == id) return &pad;
  }
  return nullptr;
}

void Tell(bool connected, const std::string& name) { State().notices.push_back({connected, name}); }

void CountMenu(TPadMenu action) { ++State().menuHits[size_t(action)]; }

// A joystick arrived (device index): opened as a pad when SDL has a mapping for it.
void Arrive(int index) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  if (id < 0) return;
  // A mapped device sends both a joystick-added and a controller-added event; the second finds the
  // pad already open and returns, so it leaves one notice.
  TPad* known = ById(id);
  if (known && known->controller) return;
  // When SDL has no mapping, or opening fails, controller is null and the joystick is kept without
  // an index.
  SDL_GameController* controller = SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr;
  if (known) {
    // A mapping came for a joystick already here: it becomes a pad, quietly.
    known->controller = controller;
    // Keeps the earlier name when SDL gives none.
    if (controller) known->name = SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : known->name;
    return;
  }
  TPad pad;
  pad.id = id;
  pad.controller = controller;
  const char* name = controller ? SDL_GameControllerName(controller) : SDL_JoystickNameForIndex(index);
  pad.name = name ? name : "?";
  State().pads.push_back(pad);
  // Unmapped joysticks are announced as well.
  Tell(true, State().pads.back().name);
}

void Leave(SDL_JoystickID id) {
  std::vector<TPad>& pads = State().pads;
  const auto it = std::find_if(pads.begin(), pads.end(), [id](const TPad& pad) { return pad.id == id; });
  // Ids never seen, or already removed, are ignored.
  if (it == pads.end()) return;
  if (it->controller) SDL_GameControllerClose(it->controller);
  // Copied before erase, which destroys the pad the name lives in.
  const std::string name = it->name;
  pads.erase(it);
  Tell(false, name);
}

void NoteButton(const SDL_ControllerButtonEvent& button) {
  TPad* pad = ById(button.which);
  // Unknown pads and button numbers beyond the per-pad array are dropped before they can index
  // hits.
  if (!pad || button.button >= kPadButtons) return;
  ++pad->hits[button.button];
  switch (button.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: CountMenu(TPadMenu::kUp); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: CountMenu(TPadMenu::kDown); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: CountMenu(TPadMenu::kLeft); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: CountMenu(TPadMenu::kRight); break;
    case SDL_CONTROLLER_BUTTON_A: CountMenu(TPadMenu::kAccept); break;
    case SDL_CONTROLLER_BUTTON_B: CountMenu(TPadMenu::kBack); break;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: CountMenu(TPadMenu::kPageBack); break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: CountMenu(TPadMenu::kPageOn); break;
    default: break;
  }
}

// The left stick moves through menus one step per push, like the d-pad.
void NoteStick(const SDL_ControllerAxisEvent& axis) {
  TPad* pad = ById(axis.which);
  if (!pad) return;
  // Scaled to about -1..1; -32768 gives slightly below -1, which still reads as a push.
  const float value = float(axis.value) / 32767.0f;
  // Only the left stick's two axes steer menus; every other axis returns here.
  int* last = axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? &pad->stickX
              : axis.axis == SDL_CONTROLLER_AXIS_LEFTY ? &pad->stickY
                                                        : nullptr;
  if (!last) return;
  // For example, 0.6 gives 1, -0.6 gives -1 and 0.4 gives 0.
  const int now = value > kMenuPush ? 1 : value < -kMenuPush ? -1 : 0;
  // A step counts only on entering a direction not already held, so moving straight from 1 to -1
  // counts again. Repeated events while the stick is held count nothing. A value between 0.3 and
  // 0.5 leaves the held direction as it was.
  if (now != 0 && now != *last) {
    if (last == &pad->stickX) CountMenu(now < 0 ? TPadMenu::kLeft : TPadMenu::kRight);
    if (last == &pad->stickY) CountMenu(now < 0 ? TPadMenu::kUp : TPadMenu::kDown);
    *last = now;
  } else if (std::abs(value) < kMenuRearm) {
    *last = 0;
  }
}

}  // namespace

std::string OpenGamepads() {
  TPadState& s = State();
  // An empty string when already open, so a second call logs nothing.
  if (s.open) return std::string();
  // On failure open stays false and the text carries SDL's error.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return std::string("Gamepads unavailable: ") + SDL_GetError();
  s.open = true;
  std::string report = "Gamepads ready";
  // SDL reads this file itself when it starts; read here again, its outcome is logged.
  const char* file = SDL_getenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
  // An unset or empty variable reads no file.
  if (file && *file) {
    // A negative count means the file could not be read.
    const int added = SDL_GameControllerAddMappingsFromFile(file);
    report += added < 0 ? std::string(", mappings file ") + file + " unreadable: " + SDL_GetError()
                        : ", mappings file " + std::string(file) + ": " + std::to_string(added) + " read";
  }
  return report;
}

bool GamepadsOpen() { return State().open; }

void CloseGamepads() {
  TPadState& s = State();
  for (TPad& pad : s.pads) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
  s.pads.clear();
  s.notices.clear();
  s.menuHits = {};
  // Only quits the subsystem when it was started, so a call without a prior open changes nothing
  // in SDL.
  if (s.open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  s.open = false;
}

void NoteGamepadEvent(const SDL_Event& event) {
  if (!State().open) return;
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
    // Added events carry a device index, while removed events carry an instance id.
    case SDL_CONTROLLERDEVICEADDED: Arrive(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: Leave(event.jdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN: NoteButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: NoteStick(event.caxis); break;
    default: break;
  }
}

int PadCount() { return int(Mapped().size()); }

std::string PadName(int pad) {
  const TPad* p = MappedPad(pad);
  return p ? p->name : std::string();
}

// Reads SDL's live button state, not the counters.
int PadButtonDown(int pad, int button) {
  const TPad* p = MappedPad(pad);
  if (!p || button < 0 || button >= kPadButtons) return 0;
  return SDL_GameControllerGetButton(p->controller, SDL_GameControllerButton(button)) ? 1 : 0;
}

int PadButtonHit(int pad, int button) {
  TPad* p = MappedPad(pad);
  if (!p || button < 0 || button >= kPadButtons) return 0;
  const int hits = p->hits[size_t(button)];
  // Read-and-reset: a second call with no new press returns 0.
  p->hits[size_t(button)] = 0;
  return hits;
}

float PadAxis(int pad, int axis) {
  const TPad* p = MappedPad(pad);
  if (!p || axis < 0 || axis >= kPadAxes) return 0;
  const float value = float(SDL_GameControllerGetAxis(p->controller, SDL_GameControllerAxis(axis))) / 32767.0f;
  // Clamped so that -32768 maps to exactly -1.
  return std::clamp(value, -1.0f, 1.0f);
}

int PadMenuHit(TPadMenu action) {
  int& hits = State().menuHits[size_t(action)];
  const int count = hits;
  hits = 0;
  return count;
}

void FlushPads() {
  // Leaves queued notices and the stick directions untouched.
  for (TPad& pad : State().pads) pad.hits = {};
  State().menuHits = {};
}

bool RumblePad(int pad, float strength, int ms) {
  const TPad* p = MappedPad(pad);
  if (!p || ms <= 0) return false;
  // For example, strength 0.5 gives 32767, and strengths outside 0..1 are clamped first.
  const auto level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  return SDL_GameControllerRumble(p->controller, level, level, Uint32(ms)) == 0;
}

// Notices come out oldest first.
bool TakePadNotice(TPadNotice& out) {
  std::deque<TPadNotice>& notices = State().notices;
  if (notices.empty()) return false;
  out = notices.front();
  notices.pop_front();
  return true;
}

int PadInputHeld(float limit, int* pad) {
  const int count = PadCount();
  for (int p = 0; p < count; ++p) {
    // Set before each pad is scanned. When nothing is held it is left at the last pad, or
    // untouched when there are no pads.
    if (pad) *pad = p;
    for (int button = 0; button < kPadButtons; ++button) {
      // Buttons are checked before axes, and pads in index order, so the first match wins.
      if (PadButtonDown(p, button)) return button;
    }
    for (int axis = 0; axis < kPadAxes; ++axis) {
      const float value = PadAxis(p, axis);
      // For example, with limit 0.5, axis 1 at -0.8 returns 102 and at 0.8 returns 103.
      if (value < -limit) return kPadAxisHeld + axis * 2;
      if (value > limit) return kPadAxisHeld + axis * 2 + 1;
    }
  }
  return -1;
}
