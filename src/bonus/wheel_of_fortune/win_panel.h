#pragma once

#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::core {
class GameEvent;
}
namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui
namespace dorvent::liveops {
struct RewardModel;
class RewardCategoryModel;
class RewardHandler;
}  // namespace dorvent::liveops

namespace dorvent::bonus {

/// One look of the win panel.
struct WinPanelView {
  Handle<Object> root;
  Handle<ui::Text> RewardAmount;
  Handle<ui::Image> RewardSkin;
  Handle<Object> CoinRewardBackground;
  /// Where the coins of a claim fly from.
  Handle<Object> CoinPicture;
  /// Spins again for a video.
  Handle<Object> RetryButton;
};

/// The panel that pays the wheel's prize. Its prize list of knives is also the flying boss's.
class WinPanel final : public Component {
 public:
  static constexpr const char* RvTag = "WheelOfFortune_Retry";

  /// The prize that the manager holds.
  void Show();
  void Hide();
  /// Grants the prize, and leaves.
  void Claim();
  void RestartLevel();
  /// Another spin, for a video.
  void ShowRewardedVideo();

  /// Grants a prize: a knife through the prize list, or coins, which fly from `origin` if given.
  void Grant(const WheelPart& prize, Object* origin = nullptr) const;

  /// The first knife of `SkinRewards` that the player does not own yet: its authored ID, picture
  /// and entry. False, with an ID of -1 and no entry, when the player owns them all.
  bool SearchSkinAward(int& skinId, ui::Sprite& sprite, const liveops::RewardModel*& model) const;

  bool shown() const { return isShown; }

  /// The knife prize list.
  const liveops::RewardCategoryModel* SkinRewards = nullptr;
  Handle<liveops::RewardHandler> SkinRewardHandler;
  core::GameEvent* OnClaimedEvent = nullptr;
  core::GameEvent* OnRestartEvent = nullptr;
  /// The classic and the made-over look, chosen when the panel is shown.
  WinPanelView classic;
  WinPanelView madeOver;

 private:
  WheelPart reward;
  bool isShown = false;
  bool waitingForVideo = false;
};

}  // namespace dorvent::bonus
