#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}
namespace dorvent::core {
class GameEvent;
}

namespace dorvent::bonus {

struct WheelOfFortuneConfig;

/// One look of the pay panel.
struct PayPanelView {
  Handle<Object> root;
  Handle<Object> RewardedVideoButton;
  Handle<Object> PayButton;
  Handle<Object> NoThanksButton;
  Handle<ui::Text> PriceText;
};

/// Asks for the wheel's entrance fee, or for a video when the coins do not reach it. Its way out
/// comes a little after the rest. An entrance paid for in an earlier run that was cut short is not
/// paid for again.
class PayPanel final : public Component {
 public:
  static constexpr const char* RvTag = "WheelOfFortune_Fee";
  /// Seconds that the refusal button takes to grow in.
  static constexpr float kNoThanksGrowSeconds = 0.4f;

  void Show(const WheelOfFortuneConfig& shownWith);
  void Hide();
  void Pay();
  void ShowRewardedVideo();
  void NoThanks();
  void GotoEntrance();

  bool shown() const { return isShown; }

  /// The classic and the made-over look, chosen when the panel is shown.
  PayPanelView classic;
  PayPanelView madeOver;
  core::GameEvent* OnPaidForEntrance = nullptr;

 private:
  const PayPanelView& view() const;
  Routine ShowNoThanks(float wait);

  const WheelOfFortuneConfig* config = nullptr;
  bool isShown = false;
  bool waitingForVideo = false;
  TaskHandle noThanks_;
};

}  // namespace dorvent::bonus
