#pragma once

#include "engine/scene/component.h"

namespace dorvent::bonus {

/// Shows the character who throws the knife only in the levels that the tap-tap start opens.
class StartsABTestCheck final : public Component {
 public:
  /// Only the first call counts.
  void Initialize();

  Handle<Object> tapTapMiniGameStart;

 private:
  void OnStart() override { Initialize(); }

  bool initialized = false;
};

}  // namespace dorvent::bonus
