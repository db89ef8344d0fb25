#pragma once

#include "core/events/game_event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {
class Image;
class Particles;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

class CommunityEventsManager;
class RewardCategoryModel;
class RewardHandler;

/// The knife that a successful event gives, or coins in its place once every one is owned.
class CommunityEventsPrizeHandler final : public Component {
 public:
  /// The first prize knife not owned yet; false when all are.
  bool SearchSkinAward(int& skinId) const;
  void ClaimCoins(int value);
  void Claim();
  /// What the next claim gives, for the screen.
  ui::Sprite PrizePicture() const;

  Handle<RewardHandler> rewardHandler;
  const RewardCategoryModel* skinRewards = nullptr;
};

/// Pays an event that has ended: its coins, twice through a video for a player who joined, and on
/// success a knife.
class CommunityEventsWinScreenHandler final : public Component {
 public:
  static constexpr const char* RvTag = "CommunityEvents_ClaimReward";
  static constexpr float kNoThanksDelay = 2.5f;

  void Prepare();
  void AnimateAppearing(bool hide);
  void Claim();
  void OnClick_NoThanks();
  void ShowRewardedVideo();
  bool IsShowing() const { return showing_; }

  Handle<CommunityEventsPrizeHandler> prizeHandler;
  Handle<ui::Text> claimButtonText;
  Handle<Object> noThanksText;
  Handle<Object> noThanksFailText;
  Handle<ui::Text> noThanksLabel;
  Handle<ui::Text> noThanksFailLabel;
  Handle<ui::Text> coinAmountText;
  Handle<ui::Text> coinAmountFailedText;
  Handle<Object> parentObject;
  Handle<Object> parentObjectFail;
  Handle<Object> communityWonObject;
  Handle<Object> successObject;
  Handle<ui::Particles> winConfetti;
  Handle<ui::Image> prizeImage;
  Handle<Object> myCanvas;
  core::GameEvent OnClaimReward;

 private:
  Handle<CommunityEventsManager> Manager() const;
  /// Answers the screen once: the got-reward mark is kept before anything is paid.
  bool BeginAnswer();
  void Close();

  int _coinAmount = 0;
  bool success_ = false;
  bool showing_ = false;
  bool answered_ = false;
};

}  // namespace dorvent::liveops
