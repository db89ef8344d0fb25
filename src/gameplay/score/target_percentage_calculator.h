#pragma once

#include <vector>

#include "core/targets/targetable.h"
#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Keeps the share that has been cut of the targets on the course's centre line.
class TargetPercentageCalculator final : public Component {
 public:
  void OnTargetReceivedHandler(core::ITargetable& target);
  void OnTargetCutHandler(core::ITargetable& target);
  /// Reports the same percentage whatever was cut.
  void OnGameSuccess();

 private:
  void OnStart() override { cutPercentage.SetMyValue(0); }

  core::FloatValue& cutPercentage = Values().cutPercentage;
  std::vector<std::uint64_t> targetsOnLevel;  ///< The IDs of those still whole.
  int targetsCount = 0;
};

}  // namespace dorvent::gameplay
