#pragma once

#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

/// Switches off the end screens of the look that is not in use, and plays the made-over coins.
class UIMakeoverEndScreenController final : public Component {
 public:
  /// In the made-over look, adds the mission's pending reward to the level's.
  void OnWinScreen();
  /// Flies coins to the counter, has the reward counted, and closes as CoinEffectHandler does.
  /// Resolved once the count has been seen.
  Promise PlayCoinsAnimationWinScreenUIMakeover(bool raiseEvent);

  std::vector<Handle<Object>> oldUIElements;
  std::vector<Handle<Object>> newUIElements;
  Handle<Object> winScreenCoinTransform;  ///< Where the coins set out.

 private:
  void OnStart() override;
};

}  // namespace dorvent::screens
