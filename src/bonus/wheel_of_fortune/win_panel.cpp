/*
 * Shows the prize held by the WheelOfFortuneManager in one of two looks, pays it out, and offers
 * another spin for a rewarded video. Show copies the prize, so Claim pays what was put on display.
 * isShown gates both Claim and the video, and both ways out raise an event if one is set.
 */
#include "bonus/wheel_of_fortune/win_panel.h"

#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "core/coins/wallet.h"
#include "core/events/game_event.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/rewards/reward_handler.h"
#include "screens/adverts/rv_button.h"

namespace dorvent::bonus {

void WinPanel::Show() {
  const auto manager = WheelOfFortuneManager::Instance();
  if (!manager) return;
  reward = manager->Reward;
  const bool madeOverLook = core::IsUIMakeoverActive();
  const WinPanelView& look = madeOverLook ? madeOver : classic;
  // Both roots go off first, so that a look left on by an earlier showing cannot stay beside the
  // chosen one.
  for (const WinPanelView* other : {&classic, &madeOver}) {
    if (other->root) other->root->SetActive(false);
  }
  if (reward.Type == WheelPartType::Skin) {
    look.CoinRewardBackground->SetActive(false);
    look.RewardAmount->object().SetActive(false);
    look.RewardSkin->sprite = reward.Sprite;
    look.RewardSkin->object().SetActive(true);
  } else {
    look.RewardAmount->SetText(madeOverLook ? fmt::format("{}", reward.Amount)
                                            : ui::WithCoin(fmt::format("${}", reward.Amount)));
    look.RewardAmount->object().SetActive(true);
    look.RewardSkin->object().SetActive(false);
    look.CoinRewardBackground->SetActive(true);
  }
  look.root->SetActive(true);
  isShown = true;
}

void WinPanel::Hide() {
  isShown = false;
  for (const WinPanelView* look : {&classic, &madeOver}) {
    if (look->root) look->root->SetActive(false);
  }
}

// Hide clears isShown, so a second press pays nothing. The event comes last, when the prize is
// granted and the panel is already closed.
void WinPanel::Claim() {
  if (!isShown) return;
  const WinPanelView& look = core::IsUIMakeoverActive() ? madeOver : classic;
  Grant(reward, look.CoinPicture ? &*look.CoinPicture : nullptr);
  if (const auto manager = WheelOfFortuneManager::Instance()) manager->OnPrizeClaimed();
  Hide();
  if (OnClaimedEvent) OnClaimedEvent->RaiseEmpty();
}

void WinPanel::Grant(const WheelPart& prize, Object* origin) const {
  if (prize.Type == WheelPartType::Coin) {
    if (!SkinRewardHandler) {
      Coins().Add(prize.Amount);
      return;
    }
    // Through the reward kit, for its coin flight and its save.
    liveops::RewardCategoryModel coins;
    // The category only says that coins are given; the amount travels in the entry's intData.
    coins.rewardType = liveops::RewardCategoryModel::kCoins;
    SkinRewardHandler->UnlockReward(coins, {.intData = prize.Amount}, origin);
    return;
  }
  if (!SkinRewards || !SkinRewardHandler) return;
  // The search does not stop at a match: entries sharing the prize's SkinId are all unlocked, and
  // without a match nothing is granted.
  for (const liveops::RewardModel& entry : SkinRewards->rewards) {
    if (entry.intData == prize.SkinId)
      SkinRewardHandler->UnlockReward(*SkinRewards, entry, nullptr);
  }
}

void WinPanel::RestartLevel() {
  if (OnRestartEvent) OnRestartEvent->RaiseEmpty();
  Hide();
}

void WinPanel::ShowRewardedVideo() {
  if (!isShown || waitingForVideo) return;
  const WinPanelView& look = core::IsUIMakeoverActive() ? madeOver : classic;
  if (look.RetryButton && screens::RefuseIfNoVideo(*look.RetryButton)) return;
  waitingForVideo = true;
  Corvane::ShowRewardedVideo(
      this,
      [this](bool watched) {
        waitingForVideo = false;
        // The panel may have been claimed or hidden while the video ran, so isShown is tested
        // again before restarting.
        if (watched && isShown) RestartLevel();
      },
      RvTag);
}

// Goes through the list in its authored order. The returned model points into SkinRewards, so it
// is good only as long as that list is.
bool WinPanel::SearchSkinAward(int& skinId, ui::Sprite& sprite,
                               const liveops::RewardModel*& model) const {
  if (SkinRewards && SkinRewardHandler) {
    for (const liveops::RewardModel& entry : SkinRewards->rewards) {
      if (SkinRewardHandler->IsRewardedWith(*SkinRewards, entry)) continue;
      skinId = entry.intData;
      sprite = SkinRewardHandler->IconOf(*SkinRewards, entry);
      model = &entry;
      return true;
    }
  }
  skinId = -1;
  sprite = {};
  model = nullptr;
  return false;
}

}  // namespace dorvent::bonus
