#pragma once

#include "engine/scene/component.h"
#include "liveops/resting_bonus/resting_bonus_config.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::liveops {

/// Pays coins for each calendar day that the player stayed away, up to a limit, when the game
/// comes back on a later day. A bonus that is not taken is offered again at the next start.
class RestingBonus final : public Component {
 public:
  /// The promotional slot is hidden again this often, for this long, while the panel is up.
  static constexpr float kHideInterval = 0.1f;
  static constexpr int kHideRepeats = 100;

  void ShowRewardPanel();
  /// Bound to the panel's button. Pays once for each showing.
  void GiveReward();

  RestingBonusConfig Config;
  Handle<Object> RewardPanel;
  Handle<Object> rewardButton;  ///< Where the coins fly from.
  Handle<ui::Text> Days;
  Handle<ui::Text> Reward;
  /// Beside the amount in the made-over look; the classic text carries its own coin.
  Handle<Object> rewardCoinIcon;
  int daysSinceLastPlayed = 0;
  int reward = 0;
  bool panelShown = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Routine HidePromo();
  void OnShowPromo();

  TaskHandle _hideCrossCoroutine;
};

}  // namespace dorvent::liveops
