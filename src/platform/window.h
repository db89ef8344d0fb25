#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/sdl_subsystem.h"

namespace dorvent::platform {

/// No window or no OpenGL ES 3 can be had. The message is one line, fit for the player.
class WindowError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    SpaceDown,  ///< Stands for a finger on the play area. Not sent while text is being typed.
    SpaceUp,
    KeyDown,  ///< Any other key, named in `text` ("A", "Return", "Backspace").
    KeyUp,
    Text,  ///< Typed UTF-8 in `text`.
    Pause,
    Resume,
    FocusLost,
    FocusGained,
    ContextLost,  ///< Every GL object is gone, and a fresh context is already current.
    Quit,
  };

  Kind kind = Kind::Quit;
  int finger = 0;      ///< The mouse is 0; touches count from 1.
  glm::vec2 position;  ///< Fractions of the window from its top left.
  std::string text;
};

struct WindowOptions {
  std::string title = "Dorvent";
  glm::ivec2 size = {540, 960};  ///< Shrunk in proportion if the desktop is smaller.
  bool offscreen = false;        ///< Needs no display; `size` is then exact, in pixels.
  int samples = 0;               ///< Multisampling of the window's own framebuffer, if available.
};

/// Whether a visible window can be opened.
bool HasDisplay();
/// The display, open for as long as the result lives, or null if no visible window can be opened.
/// Opening it takes a good part of a launch; a window opened meanwhile finds it open.
std::unique_ptr<SdlSubsystem> OpenDisplay();

/// A window with an OpenGL ES 3 context, which is current on the thread that opened it for as long
/// as the window lives, unless it is lent to another (SetContextCurrent). Its framebuffer has depth
/// and stencil. One at a time.
class Window final {
 public:
  /// Throws WindowError.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// What happened since the last call, in order.
  std::vector<WindowEvent> PollEvents();
  /// Shows the frame, waiting for the display's refresh where that is possible.
  void Present();
  /// Makes the context current on the calling thread or, with false, lets go of it there, so that
  /// another thread may make it current. It is current on one thread at most. False if the system
  /// refused.
  [[nodiscard]] bool SetContextCurrent(bool current);
  /// While on, keys type text (and repeat), and a phone shows its keyboard.
  void SetTextInput(bool on);

  /// Of the framebuffer: more than the window's size on a high-density display.
  glm::ivec2 pixelSize() const;
  /// The name that the graphics driver gives its device, less any versions in brackets at its end.
  std::string graphicsName() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Makes a window's context current on the thread that makes this, for as long as it lives, once
/// the thread that held it has let go (Window::SetContextCurrent). At its end it lets go of the
/// context, and of what the system kept for this thread.
class ContextOnThisThread final {
 public:
  explicit ContextOnThisThread(Window& window);
  ~ContextOnThisThread();
  ContextOnThisThread(const ContextOnThisThread&) = delete;
  ContextOnThisThread& operator=(const ContextOnThisThread&) = delete;

  /// False if the system refused it.
  bool current() const { return current_; }

 private:
  Window& window_;
  bool current_;
};

}  // namespace dorvent::platform
