#pragma once

#include "engine/async/promise.h"
#include "screens/makeover/look_switchers.h"

namespace dorvent::screens {

/// Switches off the end screens of the look that is not in use, and plays the made-over coins.
class UIMakeoverEndScreenController final : public LookSwitcher {
 public:
  /// In the made-over look, adds the mission's pending reward to the level's.
  void OnWinScreen();
  /// Flies coins to the counter, has the reward counted, and closes as CoinEffectHandler does.
  /// Resolved once the count has been seen.
  Promise PlayCoinsAnimationWinScreenUIMakeover(bool raiseEvent);

  Handle<Object> winScreenCoinTransform;  ///< Where the coins set out.

 private:
  void OnStart() override { HideOtherLook(); }
};

}  // namespace dorvent::screens
