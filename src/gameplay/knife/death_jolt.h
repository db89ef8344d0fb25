#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {
class VirtualCamera;
}  // namespace dorvent::engine

namespace dorvent::engine::ui {
class Image;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {

/// Makes a death read as one at a glance: the game slows for a moment, the shot jolts and the
/// screen flashes. All of it is over well before the knife can come back, and it is timed in real
/// seconds, so that it takes nothing from the time to a restart.
class DeathJolt final : public Component {
 public:
  static constexpr float kSlowScale = 0.3f;
  static constexpr float kSlowSeconds = 0.35f;
  static constexpr float kJoltSeconds = 0.4f;
  static constexpr float kFlashSeconds = 0.3f;

  void Play();
  /// Whatever is left of it ends at once.
  void Stop();

  std::vector<Handle<VirtualCamera>> shots;
  Handle<ui::Image> flash;

 private:
  void OnDisable() override;
  Routine Run();

  TaskHandle running_;
};

}  // namespace dorvent::gameplay
