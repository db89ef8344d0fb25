#pragma once

#include "engine/scene/template.h"

namespace dorvent::gameplay {

/// The model that the player last held, for scenes without a shop: `Shared<EquippedKnife>()`.
struct EquippedKnife {
  /// Begins as the starting knife.
  EquippedKnife();

  Template model;
};

}  // namespace dorvent::gameplay
