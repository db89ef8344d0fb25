#pragma once

#include "engine/scene/component.h"
#include "services/bonus_services.h"

namespace dorvent::bonus {

/// On a finish that carries several endings: shows the one that this level has. The horizontal
/// bonus end comes before the tap-tap end, which comes before the default one.
class EndsABTestCheck final : public Component, public services::EndsABTestService {
 public:
  void Initialize() override;

  Handle<Object> abTest1;  ///< The default ending.
  Handle<Object> horizontalBonusEnd;
  Handle<Object> tapTapMiniGameEnd;

 private:
  void OnStart() override { Initialize(); }

  bool initialized = false;
};

}  // namespace dorvent::bonus
