#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::screens {

/// Lowers the multiplier of the double-money video, down to 2, while the player hesitates.
class CountDownDoubleCash final : public Component {
 public:
  /// Deactivates its object if there is no video.
  void StartCountDown() { StartRoutine(CountDown()); }
  void DoubleChoosen();

  Handle<ui::Text> multipler_text;
  float countDownLength = 7;
  int maxMultiplier = 5;
  /// Told the share of the time that is left.
  Callbacks<float> onTick;

 private:
  Routine CountDown();

  core::IntValue& multipler = Values().countdownExtraMultiplier;
  core::BoolValue& interstitialPlayrequested = Values().interstitialPlayRequested;
  bool stopCounter = false;
};

}  // namespace dorvent::screens
