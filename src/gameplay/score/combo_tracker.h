#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// A multiplier that grows every few cuts until it is broken. Without the Combo switch it destroys
/// its object.
class ComboTracker final : public Component {
 public:
  int itemsPerMultiplier = 5;  ///< At least 1.
  int maxComboMultiplier = 5;

  void AddCombo();
  void StopCombo();

 private:
  void OnCreate() override { comboMultiplier.SetMyValue(1); }
  void OnStart() override;

  core::IntValue& comboMultiplier = Values().comboMultiplier;
  int _comboCount = 0;
};

}  // namespace dorvent::gameplay
