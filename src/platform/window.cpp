/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own.
 * Hints are set first, then video starts, then the window and its context are made, because SDL
 * reads each of these settings when the next step begins. Polling translates one raw event at a
 * time; the state remembers fingers, the space bar, typing and pausing between events, so that
 * repeats can be dropped. The context can be lent to another thread, one holder at a time.
 */
#include "platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <SDL.h>
#include <SDL_opengles2.h>

#include "platform/log.h"
#include "platform/memory.h"
#include "platform/sdl_subsystem.h"

namespace dorvent::platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr glm::ivec2 kSmallestWindow = {180, 320};
constexpr float kMostOfDesktop = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
  // SDL keeps only its latest message, so this must come before any other SDL call that could
  // fail.
  throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

void SetHints(bool offscreen) {
  if (offscreen) {
    // Overrides even the SDL_VIDEODRIVER environment variable, which a normal hint would yield to.
    // The reset in the other branch undoes this for a later window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // With a window, an interrupt is a request to quit, so that progress is saved.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Otherwise SDL would report one tap both as a finger and as a mouse click, and it would count
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // The context comes from EGL in any case. Without this, SDL first makes a GLX context only to
  // list its extensions, which starts the driver a second time and takes a tenth of a launch.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

// Must run before the window is created, since SDL picks the window's pixel format from these
// attributes.
void RequestFramebuffer(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

glm::ivec2 FitDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const glm::vec2 room = glm::vec2(desktop.w, desktop.h) * kMostOfDesktop / glm::vec2(size);
  // The smallest ratio keeps the proportions, and the 1 keeps a window that fits from growing. A
  // size of 1080x1920 on a usable area of 1920x1040 has ratios of about 1.64 and 0.498, and
  // becomes 538x956.
  return glm::vec2(size) * std::min({1.0f, room.x, room.y});
}

SDL_Window* OpenWindow(const WindowOptions& options, int samples) {
  RequestFramebuffer(samples);
  const glm::ivec2 size = options.offscreen ? options.size : FitDesktop(options.size);
  // Null on failure, which lets the caller try again with other settings.
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::optional<WindowEvent> TranslateWindowChange(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{Kind::Pause};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowEvent{Kind::Resume};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::FocusGained};
    default:
      return std::nullopt;
  }
}

}  // namespace

// Members are destroyed from last to first: the context goes before its window, and the window
// before SDL's video.
struct Window::State {
  void CreateContext();
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& key);
  WindowEvent Mouse(Kind kind, int x, int y) const;
  WindowEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch);

  SdlSubsystem video{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  /// The system's ids of the touching fingers, by our number less one.
  std::vector<std::optional<SDL_FingerID>> touches;
  bool typing = false;
  bool spaceHeld = false;
  bool paused = false;
};

void Window::State::CreateContext() {
  // The old context goes first, as this also runs when the device was reset.
  context.reset();
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("OpenGL ES 3 is not available");
  // The interval belongs to the current context, so a new one needs it again.
  SDL_GL_SetSwapInterval(1);
}

WindowEvent Window::State::Mouse(Kind kind, int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // Positions are fractions of the window, as SDL already gives them for touches: (90, 160) in a
  // window of 180x320 is (0.5, 0.5). The mouse is finger 0, and touches count from 1.
  return {kind, 0, glm::vec2(x, y) / glm::vec2(size)};
}

WindowEvent Window::State::Touch(Kind kind, const SDL_TouchFingerEvent& touch) {
  // Looks for the finger's own slot, then for a free one, and only then adds one. If fingers 1 and
  // 2 are down and 1 lifts, the next to land is 1 again, while 2 keeps its number.
  auto slot = std::ranges::find(touches, std::optional(touch.fingerId));
  if (slot == touches.end()) slot = std::ranges::find(touches, std::optional<SDL_FingerID>());
  if (slot == touches.end()) slot = touches.emplace(touches.end());
  *slot = touch.fingerId;
  // Emptied rather than erased, so that the other fingers keep their places and the number below
  // is still right.
  if (kind == Kind::FingerUp) slot->reset();
  return {kind, static_cast<int>(slot - touches.begin()) + 1, {touch.x, touch.y}};
}

std::optional<WindowEvent> Window::State::TranslateKey(const SDL_KeyboardEvent& key) {
  const bool down = key.state == SDL_PRESSED;
  if (key.keysym.sym == SDLK_SPACE) {
    // Drops repeats, and releases without a reported press. While typing, a press is left to the
    // text event, but the release of an earlier press still gets through, so the bar cannot stay
    // held.
    if (down == spaceHeld || (down && typing)) return std::nullopt;
    spaceHeld = down;
    return WindowEvent{down ? Kind::SpaceDown : Kind::SpaceUp};
  }
  // Key repeat is for editing text, such as a held Backspace.
  if (key.repeat && !typing) return std::nullopt;
  return WindowEvent{.kind = down ? Kind::KeyDown : Kind::KeyUp,
                     .text = SDL_GetKeyName(key.keysym.sym)};
}

std::optional<WindowEvent> Window::State::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Mouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp,
                   event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // A mouse without its button down is not a finger, so plain hovering is dropped.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return Mouse(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return Touch(Kind::FingerDown, event.tfinger);
    case SDL_FINGERMOTION:
      return Touch(Kind::FingerMove, event.tfinger);
    case SDL_FINGERUP:
      return Touch(Kind::FingerUp, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return TranslateWindowChange(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowEvent{Kind::Pause};
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowEvent{Kind::Resume};
    case SDL_RENDER_DEVICE_RESET:
      // The new context is current before the event goes out, so its receiver can load its
      // graphics again at once.
      CreateContext();
      return WindowEvent{Kind::ContextLost};
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return WindowEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

bool HasDisplay() {
  // The display is closed again before this returns.
  return OpenDisplay() != nullptr;
}

std::unique_ptr<SdlSubsystem> OpenDisplay() {
  SetHints(false);
  auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
  if (!video->started()) return nullptr;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL can start with these drivers although they show no window to anyone, so they count as no
  // display.
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") return nullptr;
  return video;
}

Window::Window(const WindowOptions& options) {
  KeepFreedMemory();
  // Before the state, whose first member starts the video driver that the hints choose.
  SetHints(options.offscreen);
  state_ = std::make_unique<State>();
  if (!state_->video.started()) Fail("No display can be opened");
  state_->window.reset(OpenWindow(options, options.samples));
  // Some drivers offer no multisampled format, and a window with rough edges is better than none.
  if (!state_->window && options.samples > 0) state_->window.reset(OpenWindow(options, 0));
  if (!state_->window) Fail("No window can be opened");
  if (!options.offscreen) {
    SDL_SetWindowMinimumSize(state_->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  }
  state_->CreateContext();
  // SDL may begin with text input on, while the state begins with typing off.
  SDL_StopTextInput();
}

Window::~Window() = default;

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    std::optional<WindowEvent> event = state_->Translate(raw);
    if (!event) continue;
    // The system reports these in several ways at once, and a restore also ends a maximisation.
    if (event->kind == Kind::Pause || event->kind == Kind::Resume) {
      const bool pause = event->kind == Kind::Pause;
      // Only a change gets through: two pauses and two resumes become one of each, and a resume
      // without a pause, as from maximising, is dropped.
      if (std::exchange(state_->paused, pause) == pause) continue;
    }
    events.push_back(std::move(*event));
  }
  return events;
}

void Window::Present() {
  SDL_GL_SwapWindow(state_->window.get());
}

bool Window::SetContextCurrent(bool current) {
  // A context can be current on one thread at a time, so its holder must let go before another
  // thread asks for it.
  return SDL_GL_MakeCurrent(state_->window.get(), current ? state_->context.get() : nullptr) == 0;
}

ContextOnThisThread::ContextOnThisThread(Window& window)
    : window_(window), current_(window.SetContextCurrent(true)) {}

ContextOnThisThread::~ContextOnThisThread() {
  // If this fails, the next holder is refused it and says so.
  if (current_) static_cast<void>(window_.SetContextCurrent(false));
  // Where this thread's current window and context were kept.
  SDL_TLSCleanup();
}

void Window::SetTextInput(bool on) {
  // The flag also decides how TranslateKey treats the space bar and repeated keys.
  if (std::exchange(state_->typing, on) == on) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size;
  // In pixels, which on a high-density display outnumber the window units that the mouse uses.
  SDL_GL_GetDrawableSize(state_->window.get(), &size.x, &size.y);
  return size;
}

std::string Window::graphicsName() const {
  const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
  // Without a current context the name is null, and the result is empty.
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  const std::string full = name ? reinterpret_cast<const char*>(name) : "";
  // Cuts off a last part in brackets: "Renderer (ABC)" becomes "Renderer". In "Renderer(TM)" no
  // space precedes the bracket, so nothing is found and the name stays whole.
  return full.ends_with(')') ? full.substr(0, full.rfind(" (")) : full;
}

}  // namespace dorvent::platform
