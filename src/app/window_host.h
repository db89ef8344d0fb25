#pragma once

#include <chrono>
#include <optional>

#include "app/run.h"
#include "core/boot/boot_frames.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace dorvent::app {

/// Plays the game in a window, in real time.
class WindowHost final {
 public:
  /// Throws WindowError or DataError.
  /// With `reportLaunch`, the first frame of the menu, once it is shown, writes one line to
  /// standard error: "first menu frame", and the seconds since the host was made.
  explicit WindowHost(const RunOptions& options, bool reportLaunch = false);

  /// Until the window is closed. Returns the exit status.
  int Play();

 private:
  void Handle(const platform::WindowEvent& event);
  Vec2 ToScreenPoint(Vec2 windowFraction) const;
  void ReportLaunchOnce();

  Run run_;
  platform::Window window_;
  Renderer renderer_;
  core::BootFrames bootFrames_;
  std::optional<std::chrono::steady_clock::time_point> launch_;
  bool gameInitialized_ = false;
};

}  // namespace dorvent::app
