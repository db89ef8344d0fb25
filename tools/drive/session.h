#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/run.h"
#include "drive/event_log.h"
#include "drive/frame_stats.h"
#include "drive/level_watch.h"
#include "drive/options.h"
#include "engine/geometry/bitmap.h"
#include "platform/limited_disk.h"

namespace dorvent::drive {

/// A command could not be carried out. The game goes on.
class Failure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The real game on a simulated device and simulated time. OpenGL is only touched once something
/// is to be drawn.
class Session final {
 public:
  enum class Ending {
    Quit,
    Kill,  ///< Nothing that the game writes on its way out is kept.
  };

  /// Throws DataError or DataFolderInUse.
  explicit Session(Options options);
  ~Session();

  /// Ends the run and launches another on the same device.
  void Relaunch(Ending ending);

  /// One frame. While the game is paused only the clock moves.
  void Step();
  void Wait(double seconds);
  /// Whether the condition, which is asked before each frame, held within that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// Draws the game as it is now.
  Bitmap Screenshot();
  /// The same, to be seen rather than read: the picture stays in the offscreen window.
  void Draw();

  /// Simulated seconds since the session began.
  double time() const { return static_cast<double>(frames_) / options_.fps; }
  Phase phase() const { return watch_.phase(); }
  const Options& options() const { return options_; }
  const LevelWatch& watch() const { return watch_; }
  EventLog& events() { return events_; }
  FrameStats& stats() { return stats_; }

 private:
  struct Display;

  void PrepareSave();
  void Launch();

  Options options_;
  /// Before the device, whose preferences it must see from the start.
  std::optional<platform::LimitedDisk> disk_;
  EventLog events_;
  LevelWatch watch_;
  FrameStats stats_;
  std::int64_t frames_ = 0;
  std::shared_ptr<platform::Device> device_;
  std::optional<app::Run> run_;
  std::unique_ptr<Display> display_;
};

}  // namespace dorvent::drive
