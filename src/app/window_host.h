#pragma once

#include "app/run.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace dorvent::app {

/// Plays the game in a window, in real time.
class WindowHost final {
 public:
  /// Throws WindowError or DataError.
  explicit WindowHost(const RunOptions& options);

  /// Until the window is closed. Returns the exit status.
  int Play();

 private:
  void Handle(const platform::WindowEvent& event);
  Vec2 ToScreenPoint(Vec2 windowFraction) const;

  Run run_;
  platform::Window window_;
  Renderer renderer_;
};

}  // namespace dorvent::app
