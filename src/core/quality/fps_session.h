#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

class FpsController;

/// Tells FpsController where each level played begins and ends, and has it take its step as the
/// game scene ends. A step down also lowers the ceiling, so that the quality never climbs back,
/// within a run, to a level that proved too slow.
class FpsSession final : public Component {
 public:
  void Start();
  void End();

 private:
  void OnDestroy() override { Conclude(); }
  void OnQuit() override { Conclude(); }

  void Conclude();

  Handle<FpsController> controller_;  ///< Set once there is a session.
};

}  // namespace dorvent::core
