#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::screens {

/// The way out of the made-over lose screen.
class UIMakeoverCustomLoseScreen final : public Component {
 public:
  void DisableWithAnimation();
  /// Leaves time for that animation.
  void RestartGameWithDelay();

  std::vector<Handle<Object>> disableWithAnimationList;
};

}  // namespace dorvent::screens
