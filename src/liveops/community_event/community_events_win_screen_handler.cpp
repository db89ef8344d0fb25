/*
 * Shows the outcome of an ended event and pays what is due. Prepare has to run first: it keeps the
 * outcome and the coin amount that AnimateAppearing and the answers use later, and it opens the
 * screen for one answer. That answer, Claim or the refusal, passes BeginAnswer, pays through the
 * prize handler and closes the screen, which raises OnClaimReward. The prize handler uses the same
 * search for the picture and for the payment.
 */
#include "liveops/community_event/community_events_win_screen_handler.h"

#include <fmt/core.h>

#include "core/adverts/corvane_mediator.h"
#include "core/coins/wallet.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/save/data_center.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "corvane/ostrel_settings.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/rewards/reward_handler.h"
#include "liveops/rewards/reward_model.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"

namespace dorvent::liveops {
namespace {

constexpr const char* kChinaClaimDouble = "获取 X2";

void SaveNow() {
  if (const auto save = core::DataCenter::Instance()) save->SaveUsingSaveDataHolder();
}

}  // namespace

// Goes by the order of the list, so with 4, 7 and 9 listed and 4 owned it gives 7. When nothing is
// found, or a reference is missing, skinId is -1.
bool CommunityEventsPrizeHandler::SearchSkinAward(int& skinId) const {
  skinId = -1;
  if (!skinRewards || !rewardHandler) return false;
  for (const RewardModel& reward : skinRewards->rewards) {
    if (!rewardHandler->IsRewardedWith(*skinRewards, reward)) {
      skinId = reward.intData;
      return true;
    }
  }
  return false;
}

void CommunityEventsPrizeHandler::ClaimCoins(int value) {
  Coins().Add(value);
  SaveNow();
  core::RequestSound("coins");
}

void CommunityEventsPrizeHandler::Claim() {
  int skinId = -1;
  const bool found = SearchSkinAward(skinId);
  const int replacement =
      CommunityEventsManager::Instance()->ActiveEventData().skinReplaceCoinAmount;
  if (!found && replacement >= 1) {
    ClaimCoins(replacement);
    return;
  }
  if (!skinRewards || !rewardHandler) return;
  const int id = found ? skinId : 0;
  for (const RewardModel& reward : skinRewards->rewards) {
    if (reward.intData == id) rewardHandler->UnlockReward(*skinRewards, reward, nullptr);
  }
}

ui::Sprite CommunityEventsPrizeHandler::PrizePicture() const {
  int skinId = -1;
  if (!SearchSkinAward(skinId)) return ui::Icon::Coin;
  for (const RewardModel& reward : skinRewards->rewards) {
    if (reward.intData == skinId) return rewardHandler->IconOf(*skinRewards, reward);
  }
  return ui::Icon::Coin;
}

Handle<CommunityEventsManager> CommunityEventsWinScreenHandler::Manager() const {
  return CommunityEventsManager::Instance();
}

void CommunityEventsWinScreenHandler::Prepare() {
  CommunityEventsManager& manager = *Manager();
  success_ = manager.EventSuccess();
  const CommunityEventsData& event = manager.ActiveEventData();
  // Kept for the answer, so that the amount paid is the amount shown, whatever the manager's
  // active event is by then.
  _coinAmount = FirstCoinAmount(success_ ? event.winRewardsList : event.loseRewardsList);
  const std::string amount = ui::WithCoin(fmt::format("${}", _coinAmount));
  (success_ ? coinAmountText : coinAmountFailedText)->SetText(amount);
  for (const Handle<Object>& text : {noThanksText, noThanksFailText}) {
    text->SetActive(false);
    text->SetLocalScale(0);
  }
  // Joining changes what the two buttons mean: a joined player chooses between double and a plain
  // claim, another player between a plain claim and nothing.
  const bool joined = manager.IsPlayerJoinedEvent();
  // The China build has its own text on the button of a joined player.
  const ui::Words doubled = corvane::Corvane::Settings().chinaApp
                                ? ui::Words(kChinaClaimDouble)
                                : Localized("community.claim_double");
  claimButtonText->SetText(joined ? doubled : Localized("common.claim"));
  const ui::Words noThanks = joined ? Localized("common.claim") : Localized("community.no_thanks");
  noThanksLabel->SetText(noThanks);
  noThanksFailLabel->SetText(noThanks);
  communityWonObject->SetActive(!joined);
  successObject->SetActive(joined);
  prizeImage->sprite = prizeHandler->PrizePicture();
  answered_ = false;
}

void CommunityEventsWinScreenHandler::AnimateAppearing(bool hide) {
  hide ? screens::PromoHelper::Show() : screens::PromoHelper::Hide();
  if (core::IsUIMakeoverActive()) {
    if (const auto makeover = screens::UIMakeoverManager::Instance()) {
      hide ? makeover->OnPopupTabClose() : makeover->OnPopupTabOpen();
    }
  }
  showing_ = !hide;
  if (!hide) {
    myCanvas->SetActive(true);
    core::RequestSound(success_ ? "win" : "pop");
  }
  // Only one of the two layouts is active. success_ picks it when closing as well, so the layout
  // that grew is the one that shrinks.
  parentObject->SetActive(success_);
  parentObjectFail->SetActive(!success_);
  Object& shown = *(success_ ? parentObject : parentObjectFail);
  const float seconds = Manager()->settings->winScreenAppearAnimationTime;
  if (!hide) shown.SetLocalScale(0);
  // In real time: the event can end on the menu while the settings have stopped the game's time.
  TweenScale(shown, hide ? 0 : 1, seconds)
      .SetEase(Ease::OutBack)
      .SetUnscaled()
      .OnComplete([this, hide, self = Handle<CommunityEventsWinScreenHandler>(this)] {
        // The tween and the delay can outlast this component, so each callback tests the handle
        // before it touches a member.
        if (!self) return;
        if (hide) {
          myCanvas->SetActive(false);
          return;
        }
        if (success_) winConfetti->Play();
        DelayedCall(*this, kNoThanksDelay, [this, self] {
          if (!self) return;
          for (const Handle<Object>& text : {noThanksText, noThanksFailText}) {
            text->SetActive(true);
            TweenScale(*text, 1, 1).SetUnscaled();
          }
        });
      });
}

bool CommunityEventsWinScreenHandler::BeginAnswer() {
  // exchange returns the old value: the first answer sees false and goes on, a later one sees true
  // and stops, until Prepare resets the flag.
  if (std::exchange(answered_, true)) return false;
  CommunityEventsManager::SetPlayerGotReward(true);
  return true;
}

void CommunityEventsWinScreenHandler::Claim() {
  if (!BeginAnswer()) return;
  CommunityEventsManager& manager = *Manager();
  prizeHandler->ClaimCoins(_coinAmount);
  // The second payment makes the double: an amount of 50 gives a joined player 100 and another
  // player 50.
  if (manager.IsPlayerJoinedEvent()) {
    prizeHandler->ClaimCoins(_coinAmount);
    if (success_) prizeHandler->Claim();
  } else {
    if (success_) prizeHandler->Claim();
    CommunityEventsManager::SetPlayerGotRewardWithoutJoinEventBefore(true);
  }
  Close();
}

void CommunityEventsWinScreenHandler::OnClick_NoThanks() {
  if (!BeginAnswer()) return;
  CommunityEventsManager& manager = *Manager();
  // Refusing still pays a joined player once, 50 of a possible 100, and the prize on success. A
  // player who did not join leaves with nothing but the mark.
  if (manager.IsPlayerJoinedEvent()) {
    prizeHandler->ClaimCoins(_coinAmount);
    if (success_) prizeHandler->Claim();
  } else {
    CommunityEventsManager::SetPlayerGotRewardWithoutJoinEventBefore(true);
  }
  Close();
}

void CommunityEventsWinScreenHandler::ShowRewardedVideo() {
  // Keeps a video from starting after an answer; Claim tests again, as an answer can arrive while
  // the video runs. A video not watched to the end pays nothing and leaves the screen open.
  if (answered_) return;
  core::CorvaneMediator::ShowRewardedVideo(
      *this,
      [this](bool watched) {
        if (watched) Claim();
      },
      RvTag);
}

void CommunityEventsWinScreenHandler::Close() {
  // showing_ is already false when the event is raised, while the canvas stays active until the
  // tween ends.
  AnimateAppearing(true);
  OnClaimReward.RaiseEmpty();
}

}  // namespace dorvent::liveops
