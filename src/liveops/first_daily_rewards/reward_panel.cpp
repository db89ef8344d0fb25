/*
 * Pops a day's reward up, lets a video double its coins, and pays it when the player closes the
 * panel. Initialize keeps a pointer to the caller's Reward, so that object must outlive the
 * showing. The end of the pop sets showingAnimationFinished, which HidePanel spends to pay through
 * AwardPrize before it shrinks the panel and DeactivatePanel returns to the strip. DoubleAmount
 * only marks the reward; the doubled sum is worked out at payment.
 */
#include "liveops/first_daily_rewards/reward_panel.h"

#include "core/adverts/corvane_mediator.h"
#include "core/coins/wallet.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "engine/ui/words.h"
#include "liveops/first_daily_rewards/daily_rewards_panel.h"
#include "liveops/rewards/reward_handler.h"
#include "services/shop_services.h"

namespace dorvent::liveops {
namespace {

constexpr int kFlyingCoins = 20;

}  // namespace

void RewardPanel::OnCreate() {
  bgInitialColor = bg->color;
  coinColor = amountLabel->color;
}

void RewardPanel::Initialize(DailyRewardsPanel& main, Reward& dayReward) {
  mainPanel = main;
  reward = &dayReward;
  panel->SetActive(true);
  object().SetActive(true);
  // A shrink still running from the last showing would fight the new pop over the panel's scale.
  KillTweens(*panel);
  TweenScale(panel->SetLocalScale(0), 1, kShowSeconds)
      .SetEase(Ease::OutBack)
      .SetUnscaled()
      .OnComplete([this] { showingAnimationFinished = true; });
  bg->color = bgInitialColor;
  Dots->SetActive(false);
  if (reward->Type == RewardType::Coin) {
    icon->sprite = ui::Icon::Coin;
    ShowAmount(std::max(reward->amount, 0));
    ShowBothButtons();
  } else {
    icon->sprite = reward->icon ? reward->icon : (pictureOf ? pictureOf(*reward) : ui::Sprite{});
    amountLabel->SetText("");
    ShowClaimButton();
  }
  core::RequestSound("pop");
}

void RewardPanel::ShowAmount(int amount) {
  amountLabel->SetText(ui::WithCoin(fmt::format("${}", ui::WithThousands(amount))));
}

void RewardPanel::ShowBothButtons() {
  closeButton->SetActive(true);
  doubleButton->SetActive(core::CorvaneMediator::IsRewardedVideoAvailable());
}

void RewardPanel::ShowClaimButton() {
  closeButton->SetActive(true);
  doubleButton->SetActive(false);
}

void RewardPanel::EnableCloseButton() {
  closeButton->SetActive(true);
}

void RewardPanel::DoubleAmount() {
  if (!reward || reward->DoubleAmount || videoShowing) return;
  videoShowing = true;
  core::CorvaneMediator::ShowRewardedVideo(
      *this,
      [this](bool watched) {
        videoShowing = false;
        if (!watched || !reward) return;
        // Only the label is doubled here: an amount of 50 shows 100 while reward->amount stays 50,
        // and AwardPrize doubles it from the flag.
        ShowAmount(std::max(reward->amount, 0) * 2);
        reward->DoubleAmount = true;
        ShowClaimButton();
        core::RequestSound("multiplier");
      },
      RvTag);
}

void RewardPanel::HidePanel() {
  // The video is tested first, so a tap during it does not use up the flag. Taking the flag makes
  // a second tap pay nothing.
  if (videoShowing || !std::exchange(showingAnimationFinished, false)) return;
  Dots->SetActive(true);
  amountLabel->color = coinColor;
  AwardPrize();
  TweenColor(*bg, bg->color.WithAlpha(0), kShowSeconds).SetUnscaled();
  TweenScale(*panel, 0, kShowSeconds).SetEase(Ease::InBack).SetUnscaled().OnComplete([this] {
    DeactivatePanel();
  });
}

void RewardPanel::DeactivatePanel() {
  bg->color = bgInitialColor;
  object().SetActive(false);
  if (mainPanel) mainPanel->ShowDaysPanel();
}

void RewardPanel::AwardPrize() {
  switch (reward->Type) {
    case RewardType::Skin:
      if (SkinRewards) {
        for (const RewardModel& knife : SkinRewards->rewards) {
          if (knife.intData != reward->SkinId) continue;
          RewardHandler::Instance()->UnlockReward(*SkinRewards, knife, nullptr);
        }
      }
      core::RequestSound("unlock");
      break;
    case RewardType::Coin: {
      // An unset amount pays nothing.
      int amount = std::max(reward->amount, 0);
      // Clearing the mark as it is read keeps a later payment of the same Reward from being
      // doubled again.
      if (std::exchange(reward->DoubleAmount, false)) amount *= 2;
      const auto flight = Find<services::CoinFlightService>();
      if (flight && amount > 0) {
        // The sum is owed and counted up with the flight; without a flight service, or with
        // nothing to pay, it is added directly. The flight gets kFlyingCoins whatever the amount.
        Coins().Owe(amount).CountUp(core::CountStyle::AfterCoinFlight());
        flight->Play(kFlyingCoins, Vec3(ui::ScreenPointOf(icon->object()), 0), false);
      } else {
        Coins().Add(amount);
      }
      core::RequestSound("coins");
      break;
    }
    case RewardType::Trail:
      if (auto trails = Find<services::TrailShopService>())
        trails->RewardItemWithId(reward->SkinId);
      core::RequestSound("unlock");
      break;
  }
  mainPanel->GiveDayReward();
}

}  // namespace dorvent::liveops
