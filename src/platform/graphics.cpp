#include "platform/graphics.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "platform/draw_state.h"
#include "platform/frame_pacer.h"
#include "platform/render_driver.h"
#include "platform/sdl_video.h"

namespace {

// The open window with its context, closed by its destructor.
class TGraphicsContext {
 public:
  TGraphicsContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~TGraphicsContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    ReleaseSdlVideo();
  }
  TGraphicsContext(const TGraphicsContext&) = delete;
  TGraphicsContext& operator=(const TGraphicsContext&) = delete;
  SDL_Window* Window() const { return window_; }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

struct TGraphicsState {
  std::unique_ptr<TGraphicsContext> context;
  std::unique_ptr<TRenderDriver> driver;
  std::unique_ptr<TRenderDriver> headlessDriver = MakeHeadlessDriver();
  bool open = false;
  bool headless = false;
  bool pacing = true;
  bool vsyncRefused = false;
  bool vsync = true;
  int swapInterval = -2;  // unknown
  int width = 0, height = 0, depth = 0, hertz = 0;
  int seq = 0;
  std::string title;
  std::function<void()> flipHook;
  TFramePacer pacer;
};

// Never destroyed: images held in the game's globals release their textures at exit.
TGraphicsState& State() {
  static TGraphicsState* state = new TGraphicsState;
  return *state;
}

// Full screen in the display mode of the asked size when the display has one; otherwise (a
// display that cannot switch modes) the desktop's own size, so that what is drawn covers
// the whole screen and the game lays itself out for that size.
Uint32 FullScreenFlags(int& width, int& height, int hertz, SDL_DisplayMode& mode) {
  SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, hertz, nullptr};
  if (SDL_GetClosestDisplayMode(0, &wanted, &mode) && mode.w == width && mode.h == height) return SDL_WINDOW_FULLSCREEN;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  return SDL_WINDOW_FULLSCREEN_DESKTOP;
}

SDL_Window* OpenWindow(int width, int height, int depth, int hertz) {
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  SDL_DisplayMode mode{};
  if (depth != 0) flags |= FullScreenFlags(width, height, hertz, mode);
  SDL_Window* window = SDL_CreateWindow(State().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags);
  if (window && (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowDisplayMode(window, &mode);
  }
  return window;
}

// Sets the swap interval when it changes; false when the driver refuses it.
bool UseSwapInterval(int interval) {
  TGraphicsState& s = State();
  if (interval == s.swapInterval) return true;
  if (interval == 1 && s.vsyncRefused) return false;
  if (SDL_GL_SetSwapInterval(interval) != 0) {
    if (interval == 1) s.vsyncRefused = true;
    return false;
  }
  s.swapInterval = interval;
  return true;
}

int DisplayRefreshRate() {
  TGraphicsState& s = State();
  if (s.hertz > 0) return s.hertz;
  SDL_DisplayMode mode;
  if (s.context && SDL_GetWindowDisplayMode(s.context->Window(), &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

bool OpenContext(int width, int height, int depth, int hertz) {
  TGraphicsState& s = State();
  if (!AcquireSdlVideo()) {
    std::fprintf(stderr, "Graphics: no video: %s\n", SDL_GetError());
    return false;
  }
  SDL_Window* window = OpenWindow(width, height, depth, hertz);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "Graphics: cannot open a %dx%d OpenGL window: %s\n", width, height, SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    ReleaseSdlVideo();
    return false;
  }
  s.context = std::make_unique<TGraphicsContext>(window, context);
  SDL_GL_GetDrawableSize(window, &s.width, &s.height);
  s.driver = MakeGLDriver(s.width, s.height);
  if (depth != 0) SDL_WarpMouseInWindow(window, s.width / 2, s.height / 2);
  return true;
}

// Puts an open window into the asked mode; false when the system refuses.
bool ChangeWindow(SDL_Window* window, int width, int height, int depth, int hertz) {
  if (depth == 0) {
    if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
  }
  SDL_DisplayMode mode{};
  const Uint32 flags = FullScreenFlags(width, height, hertz, mode);
  // Without a window manager nobody moves the window onto the screen's corner: it goes there
  // first, as a window opened full screen is placed.
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) == 0) SDL_SetWindowPosition(window, bounds.x, bounds.y);
  if (flags == SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowDisplayMode(window, &mode);
  } else {
    SDL_SetWindowSize(window, width, height);
  }
  if (SDL_SetWindowFullscreen(window, flags) != 0) return false;
  SDL_WarpMouseInWindow(window, width / 2, height / 2);
  return true;
}

}  // namespace

int ChangeGraphics(int width, int height, int depth, int hertz) {
  TGraphicsState& s = State();
  if (!s.open) return 0;
  if (s.context) {
    SDL_Window* window = s.context->Window();
    if (!ChangeWindow(window, width, height, depth, hertz)) {
      std::fprintf(stderr, "Graphics: cannot change to %dx%d: %s\n", width, height, SDL_GetError());
      return 0;
    }
    // The context's buffers take the window's new size at the next swap: one black frame
    // shown now, so that the next one drawn is drawn whole.
    SDL_GL_GetDrawableSize(window, &s.width, &s.height);
    s.driver->Resize(s.width, s.height);
    s.driver->SetScissor(false, 0, 0, 0, 0);
    s.driver->Clear(0, 0, 0);
    SDL_GL_SwapWindow(window);
  } else {
    s.width = width;
    s.height = height;
  }
  s.depth = depth;
  s.hertz = hertz;
  s.pacer.Reset();
  ResizeDrawState(s.width, s.height);
  return 1;
}

void SetVerticalSync(bool on) { State().vsync = on; }
bool VerticalSync() { return State().vsync; }

int Graphics(int width, int height, int depth, int hertz, int /*flags*/) {
  EndGraphics();
  TGraphicsState& s = State();
  s.width = width;
  s.height = height;
  s.depth = depth;
  s.hertz = hertz;
  s.vsyncRefused = false;
  s.swapInterval = -2;
  s.pacer.Reset();
  ++s.seq;
  if (!s.headless && !OpenContext(width, height, depth, hertz)) return 0;
  s.open = true;
  ResetDrawState(s.width, s.height);
  return 1;
}

void EndGraphics() {
  TGraphicsState& s = State();
  s.driver.reset();
  s.context.reset();
  s.open = false;
  ++s.seq;
}

int GraphicsWidth() { return State().width; }
int GraphicsHeight() { return State().height; }
int GraphicsDepth() { return State().depth; }
int GraphicsHertz() { return State().hertz; }
int GraphicsOpen() { return State().open ? 1 : 0; }

void Flip(int sync) {
  TGraphicsState& s = State();
  if (s.flipHook) s.flipHook();
  if (!s.context) return;
  bool retrace = false;
  int paceHertz = 0;
  if (s.pacing && sync == 1) {
    retrace = true;
  } else if (s.pacing && sync == -1 && s.hertz > 0) {
    retrace = s.depth != 0;
    if (!retrace) paceHertz = s.hertz;
  }
  // Where the driver refuses to wait for the retrace (Xvfb does), or the player turned it
  // off, pace to the refresh rate instead of spinning through frames nobody sees.
  if (retrace && (!s.vsync || !UseSwapInterval(1))) {
    retrace = false;
    paceHertz = DisplayRefreshRate();
  }
  if (!retrace) UseSwapInterval(0);
  if (paceHertz > 0) s.pacer.Wait(paceHertz);
  SDL_GL_SwapWindow(s.context->Window());
}

void SetHeadlessGraphics(bool headless) { State().headless = headless; }
bool HeadlessGraphics() { return State().headless; }
void SetFramePacing(bool enabled) { State().pacing = enabled; }
void SetGraphicsTitle(const std::string& title) { State().title = title; }
void SetFlipHook(std::function<void()> hook) { State().flipHook = std::move(hook); }

TRenderDriver& RenderDriver() {
  TGraphicsState& s = State();
  return s.driver ? *s.driver : *s.headlessDriver;
}

int GraphicsSeq() { return State().seq; }

uint32_t GraphicsWindowId() {
  const TGraphicsState& s = State();
  return s.context ? SDL_GetWindowID(s.context->Window()) : 0;
}
