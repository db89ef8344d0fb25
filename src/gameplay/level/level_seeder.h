#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Keeps the seed in step with the level number, however that was changed.
class LevelSeeder final : public Component {
 private:
  void OnCreate() override;
  void Follow();
};

}  // namespace dorvent::gameplay
