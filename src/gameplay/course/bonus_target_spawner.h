#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::gameplay {

/// Makes a target at its own pose at a steady rate, from the start of the game. It picks a few of
/// its templates for the level, never all.
class BonusTargetSpawner final : public Component {
 public:
  void STOP() { stopSpawning = true; }

  std::vector<Template> knifeTargets;
  float spawnFrequency = 0.5f;  ///< Seconds from one to the next.
  int numberOfTargets = 3;

 private:
  void OnCreate() override;
  void Update() override;

  float frequency = 0;  ///< The time of the next one.
  bool stopSpawning = false;
};

}  // namespace dorvent::gameplay
