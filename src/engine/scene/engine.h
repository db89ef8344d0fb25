#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/shared.h"

namespace dorvent::engine {

/// One run of the game, from launch to quit: it owns the scenes and everything Shared. Only one
/// exists at a time. It draws nothing and reads no clock; whoever hosts it gives it frames.
class Engine final {
 public:
  explicit Engine(std::uint64_t seed = 1);
  /// Quits: OnQuit, then every scene is unloaded, then the shared objects go.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  /// Runs one frame of that much unscaled time:
  ///   1. systems' BeginFrame, then fingers;
  ///   2. as many physics steps as are due;
  ///   3. Update, routines and delayed calls, systems' Update;
  ///   4. LateUpdate, systems' LateUpdate, routines that wait for the end of the frame;
  ///   5. destruction, scene loads, systems' EndFrame.
  /// Components that are due to start do so before each phase.
  void RunFrame(double seconds);

  /// The application lost or regained the foreground. The host gives no frames while it is paused.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void SetFocused(bool focused);

  /// Asks the host to end the run with this exit status.
  void RequestQuit(int status);
  std::optional<int> quitRequest() const { return quitRequest_; }

 private:
  friend void* detail::FindInSlot(std::size_t);
  friend void detail::FillSlot(std::size_t, std::shared_ptr<void>, System*);
  friend Random& Rng();
  friend Random& CosmeticRng();

  template <class Hook, class... Args>
  void RunSystems(Hook hook, Args... args);

  Random random_;
  Random cosmeticRandom_;
  std::vector<std::shared_ptr<void>> slots_;
  std::vector<std::size_t> fillOrder_;
  std::vector<System*> systems_;
  std::optional<int> quitRequest_;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace dorvent::engine
