#pragma once

#include <chrono>
#include <future>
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
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  /// Until the window is closed. Returns the exit status.
  int Play();

 private:
  void Handle(const platform::WindowEvent& event);
  Vec2 ToScreenPoint(Vec2 windowFraction) const;
  void ReportLaunchOnce();
  /// Once, while the boot's frames draw nothing: lends the context to a thread that prepares the
  /// renderer for the first frame meanwhile.
  void StartPreparing();
  /// Waits for that thread and takes the context back. Throws what the preparation threw.
  void FinishPreparing();

  Run run_;
  platform::Window window_;
  Renderer renderer_;
  core::BootFrames bootFrames_;
  std::optional<std::chrono::steady_clock::time_point> launch_;
  bool gameInitialized_ = false;
  bool preparationStarted_ = false;
  std::future<void> preparing_;
};

}  // namespace dorvent::app
