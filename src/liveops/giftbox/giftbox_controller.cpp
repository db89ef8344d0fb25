/*
 * Carries a gift from the course to its prize. OnLevelLoad dresses a collectible spot as a gift,
 * the pickup sets hasPendingGift and starts the flight to the icon, and after the level
 * TryOpenGift deals the cards through PlayGift. OnClaimReward then moves the category's stored
 * index on and grants the prize. Cards hold pointers to reward models, so those models must stay
 * in place while a card can still be claimed.
 */
#include "liveops/giftbox/giftbox_controller.h"

#include <cmath>

#include "core/collectibles/collectible_controller.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/data/json.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/giftbox/giftbox_gameplay_screen.h"
#include "liveops/giftbox/giftbox_open_gift_screen.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/log.h"
#include "services/bonus_services.h"

namespace dorvent::liveops {
namespace {

/// The coin prizes that balancing raises. Any other amount stays as it was written.
int BalancedCoins(int authored) {
  // Raises the written amount by one step only: 2500 becomes 5000 and does not go on to 7500.
  switch (authored) {
    case 2500:
      return 5000;
    case 5000:
      return 7500;
    case 7500:
      return 10000;
    default:
      return authored;
  }
}

// Without a boss service the answer is no, and the gift may have the level.
bool MayShowBoss(int level) {
  const auto boss = Find<services::FlyingBossService>();
  return boss && boss->IsPossibleToShowBoss(level);
}

}  // namespace

// Asks for the look anew on each call, so the result should not be kept across a change of look.
// The chosen handle must be set.
GiftboxOpenGiftScreen& GiftboxController::CurrentGiftboxOpenGiftScreen() const {
  return core::IsUIMakeoverActive() ? *uiMakeoverGiftboxOpenGiftScreen : *giftboxOpenGiftScreen;
}

void GiftboxController::OnCreate() {
  if (auto spots = core::CollectibleController::Instance()) {
    spots->LevelLoad.Add(this, &GiftboxController::OnLevelLoad);
  }
  // Both looks' pickers, since the look is only chosen when the gift opens.
  for (const Handle<GiftboxOpenGiftScreen>& screen :
       {giftboxOpenGiftScreen, uiMakeoverGiftboxOpenGiftScreen}) {
    if (!screen) continue;
    screen->ChooseRewardView().ClaimReward.Add(this, &GiftboxController::OnClaimReward);
    screen->ChooseRewardView().SetRvTag(RvTag);
  }
}

void GiftboxController::OnDestroySpecific() {
  if (auto spots = core::CollectibleController::Instance())
    spots->LevelLoad.Remove(this, &GiftboxController::OnLevelLoad);
  for (const Handle<GiftboxOpenGiftScreen>& screen :
       {giftboxOpenGiftScreen, uiMakeoverGiftboxOpenGiftScreen}) {
    if (screen)
      screen->ChooseRewardView().ClaimReward.Remove(this, &GiftboxController::OnClaimReward);
  }
}

void GiftboxController::OnLevelLoad(int level) {
  // Cleared before any early return, so a gift left over from the last level is dropped even when
  // this level gets none. SetPendingGift can put it back afterwards.
  hasPendingGift = false;
  if (!isEnabled || level == 0) return;
  // With an interval of 3, levels 3, 6 and 9 qualify. Level 0 would pass this test too, which is
  // why it is ruled out above. The interval must not be 0.
  if (level % Settings().LevelInterval() != 0) return;
  // A level that may show the flying boss gets no gift.
  if (MayShowBoss(level)) return;
  const auto spots = core::CollectibleController::Instance();
  const Handle<core::CollectibleView> spot =
      spots ? spots->GetRandomCollectible(level, 0) : nullptr;
  if (!spot) return;
  // The listener and the gift's graphic are in place before the spot is enabled, so no touch is
  // missed and no other graphic is seen.
  spot->TriggerEnter.Add(this, &GiftboxController::OnCollectibleTriggerEnter);
  spot->SetGraphic(core::CollectibleTypes::Gift);
  spot->SetEnabled(true);
}

void GiftboxController::OnCollectibleTriggerEnter(core::CollectibleView& collectible,
                                                  Collider& collider) {
  const auto spots = core::CollectibleController::Instance();
  if (!spots || !spots->collectibleHandler) return;
  // Other colliders can enter the trigger as well. Returning here leaves the listener on, so the
  // spot can still be collected later.
  if (!spots->collectibleHandler->IsPickupCollectedWithCollision(collider)) return;
  giftboxGameplayScreen->ShowAndPlayPickup(collectible.object().position());
  // Stops listening once the pickup counts, so that another collider entering the same spot cannot
  // collect it twice.
  collectible.TriggerEnter.Remove(this, &GiftboxController::OnCollectibleTriggerEnter);
  collectible.SetCollected();
  spots->collectibleHandler->DoHaptics();
  core::RequestSound("unlock");
  hasPendingGift = true;
  if (FeatureManager::Config().CheckpointFS.IsEnabled()) giftPickupEvent.RaiseEmpty();
}

// Exact multiples give whole numbers, level 6 at interval 3 being gift 2. In between, 5 over 2 is
// 2.5 and gives 2, while 7 over 2 is 3.5 and gives 4.
int GiftboxController::GiftNumber(int level, int levelInterval) {
  // Halves go to the even neighbour, as the designers' tables assume.
  return static_cast<int>(
      std::lrint(static_cast<float>(level) / static_cast<float>(levelInterval)));
}

std::vector<ConcreteCardModel> GiftboxController::GetCards(int level) {
  const int giftIndex = GiftNumber(level, Settings().LevelInterval()) - 1;
  const GiftboxContentModel& content = Settings().GetGiftboxContentAt(giftIndex);
  const bool balanced = core::IsEconomyBalanceActive();

  std::vector<ConcreteCardModel> cards;
  for (int slot = 0; slot < content.CardAmount(); ++slot) {
    const RewardCategoryModel& category = content.CategoryOfSlot(slot);
    // Only reads the stored place. A prize that was dealt but not won is therefore offered again
    // by the next gift that draws on this category.
    const int index = persistenceController.GetRewardCategoryIndex(category);
    std::string rewardId;
    const RewardCategoryModel* actual = nullptr;
    // Get reports the reward's category through `actual`. The coin check, the card and later the
    // claim go by that one and not by `category`.
    const RewardModel* reward = category.Get(index, rewardId, actual);
    if (!reward) continue;  // Logged by Get; a card without a prize is never dealt.
    if (balanced && actual->IsOfType(RewardCategoryModel::kCoins)) {
      // Works on a copy, so the shared settings keep their written amount. Appending to a deque
      // leaves references to its elements valid, so cards dealt earlier still point at their
      // rewards; a vector could move them.
      RewardModel& changed = balancedRewards_.emplace_back(*reward);
      changed.intData = BalancedCoins(reward->intData);
      changed.text = "giftbox.coins";
      reward = &changed;
    }
    cards.push_back({.cardType = CardTypes::Gold,
                     .id = rewardId,
                     .rewardCategoryModel = actual,
                     .rewardModel = reward});
  }
  return cards;
}

Promise GiftboxController::TryOpenGift(int levelIndex) {
  if (!hasPendingGift) return Promise::Resolved();
  return PlayGift(
      *this, {.deal = [this, levelIndex](std::vector<ConcreteCardModel>& cards) -> OpenGiftScreen& {
                // Counting the show, dealing the cards and choosing the look wait until PlayGift
                // calls this, so a call without a pending gift changes no counter.
                UpdateAndTrackShowCount();
                cards = GetCards(levelIndex);
                return CurrentGiftboxOpenGiftScreen();
              },
              .fadeIcon = [this] { return giftboxGameplayScreen->FadeOutGift(); },
              .closed = [this](CloseTypes closeType) { TryTrackCloseType(closeType); },
              .hideIcon = [this] { return giftboxGameplayScreen->Hide(); },
              .broke = [this](const std::string& reason) { Abandon(reason); }});
}

void GiftboxController::Abandon(const std::string& reason) {
  LogError("The gift box broke off: {}", reason);
  // Takes down both looks without asking which was up. The null checks matter because this runs
  // after a failure and must not fail itself.
  for (const Handle<GiftboxOpenGiftScreen>& screen :
       {giftboxOpenGiftScreen, uiMakeoverGiftboxOpenGiftScreen}) {
    if (screen) screen->HideNow();
  }
  if (giftboxGameplayScreen) giftboxGameplayScreen->Hide();
}

void GiftboxController::OnClaimReward(CardView& cardView, bool /*isFree*/) {
  const ConcreteCardModel& card = cardView.ConcreteCardModel();
  if (!card.rewardCategoryModel || !card.rewardModel) return;
  const RewardCategoryModel& category = *card.rewardCategoryModel;
  const RewardModel& reward = *card.rewardModel;
  // The category moves on and is saved before the prize is unlocked, so a failure in the unlocking
  // cannot bring the same prize round again. From index 4 it goes to 5, which the next GetCards
  // reads.
  persistenceController.SetRewardCategoryIndex(
      category, persistenceController.GetRewardCategoryIndex(category) + 1);
  persistenceController.Save();
  rewardHandler->UnlockReward(category, reward, &cardView.object());
  if (category.IsOfType(RewardCategoryModel::kSkins)) {
    CurrentGiftboxOpenGiftScreen().PlayNewItemReceived(rewardHandler->IconOf(category, reward));
  }
}

// The count is raised and saved first, and the event carries the new total, so the first gift
// shown reports 1.
void GiftboxController::UpdateAndTrackShowCount() {
  const int count = persistenceController.ShowCount() + 1;
  persistenceController.SetShowCount(count);
  persistenceController.Save();
  Corvane::TrackCustomEvent("Giftbox_Show", Json::Object({{kCountProperty, count}}), {},
                            AnalyticsProviders);
}

void GiftboxController::UpdateAndTrackNoThanksCount() {
  const int count = persistenceController.NoThanksCount() + 1;
  persistenceController.SetNoThanksCount(count);
  persistenceController.Save();
  Corvane::TrackCustomEvent("Giftbox_NoThanks", Json::Object({{kCountProperty, count}}), {},
                            AnalyticsProviders);
}

void GiftboxController::TryTrackCloseType(CloseTypes closeType) {
  // Other ways of closing leave the refusal count alone and send no event.
  if (closeType == CloseTypes::NoThanks) UpdateAndTrackNoThanksCount();
}

}  // namespace dorvent::liveops
