#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "liveops/first_daily_rewards/reward.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

class DailyRewardsPanel;
class RewardCategoryModel;

/// Pops up with the day's reward and pays it once for each showing: coins, which a video can
/// double, a knife or a trail.
class RewardPanel final : public Component {
 public:
  static constexpr std::string_view RvTag = "DailyRewards_CoinDouble";
  static constexpr float kShowSeconds = 1.0f;

  void Initialize(DailyRewardsPanel& mainPanel, Reward& reward);
  void ShowBothButtons();
  void ShowClaimButton();
  void EnableCloseButton();
  void AwardPrize();
  void DoubleAmount();
  /// Bound to the claim button: pays, then makes way for the strip.
  void HidePanel();
  void DeactivatePanel();

  const RewardCategoryModel* SkinRewards = nullptr;
  Handle<Object> panel;
  Handle<ui::Text> amountLabel;
  Handle<ui::Image> icon;
  Handle<ui::Image> bg;
  Handle<Object> closeButton;
  Handle<Object> doubleButton;
  Handle<Object> Dots;
  /// A knife or trail by its ID, for a reward that names no picture.
  std::function<ui::Sprite(const Reward&)> pictureOf;
  bool showingAnimationFinished = false;

 private:
  void OnCreate() override;
  void ShowAmount(int amount);

  Handle<DailyRewardsPanel> mainPanel;
  Reward* reward = nullptr;
  Color bgInitialColor;
  Color coinColor;
  bool videoShowing = false;
};

}  // namespace dorvent::liveops
