#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace dorvent::platform {

/// Loads the graphics driver on a thread of its own, while the launch goes on with other work: a
/// window's context then finds the driver's libraries loaded, which would otherwise take a good
/// part of its creation. Does nothing where the driver cannot be opened without a window.
class GraphicsDriverAhead final {
 public:
  GraphicsDriverAhead();
  /// Waits for the thread, if it has not ended yet.
  ~GraphicsDriverAhead();
  GraphicsDriverAhead(const GraphicsDriverAhead&) = delete;
  GraphicsDriverAhead& operator=(const GraphicsDriverAhead&) = delete;

  /// To be called once the window has its context: what the thread opened is let go, on the thread.
  void Release();

 private:
  void Load();

  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::thread thread_;
};

}  // namespace dorvent::platform
