#pragma once

#include <string_view>

#include "engine/ui/pointer.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::gameplay {

/// Turns a tap on the bare menu into the start of the level.
class TapTOStartLogic final : public ui::PointerHandler {
 public:
  static constexpr std::string_view kFadeState = "fade";

  /// The start of the level. The offline guard may hold it back.
  Callbacks<> OnPointerDownEvent;
  Handle<Animator> fadeOutAnimator;

  void StartListenForTap() { startListenForTap = true; }
  /// These features set the menu up behind the fade, so with them a tap waits for its end.
  static bool IsAnyS5FeatureActive();

  void OnPointerDown(const Finger& finger) override;

 private:
  void OnEnable() override;
  bool IsPastFade();

  float tapDelay = 0;  ///< The game time from which taps count.
  bool startListenForTap = false;
  bool _canSkip = false;
};

}  // namespace dorvent::gameplay
