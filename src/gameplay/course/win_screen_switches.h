#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::gameplay {

/// Redresses the win screen after the bonus world.
class BonusLevelWInScreenChecker final : public Component {
 public:
  void CheckBonusLevel();

  std::vector<Handle<Object>> toDisable;
  std::vector<Handle<Object>> toEnable;
  Handle<Animator> winScreenAnimator;  ///< Optional.
};

/// Swaps the offer of an extra throw for the continue button, once the throw has been had.
class ExtraThrowPlayed final : public Component {
 public:
  void ExtraThrowPlayedHandler();

  Handle<Object> continueButton;
  Handle<Object> extraThrowObject;
  bool extraPlayed = false;
};

}  // namespace dorvent::gameplay
