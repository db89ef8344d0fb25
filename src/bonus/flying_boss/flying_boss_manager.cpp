/*
 * Decides whether a level gets the boss, and carries a kill through to its prize. Setup makes the
 * choice and places the boss through ShowIndicator; OnGameStart, which needs that choice made
 * first, sets it flying. Cuts reach the boss through FlyingBossCutListener and ReportCut, and the
 * boss answers its last hit with KillBoss, which starts the icon's animation and sets
 * isBossKilled. TryToGetBossReward reads that flag and plays the gift with the cards from
 * GetCards, and OnClaimReward unlocks the chosen card.
 */
#include "bonus/flying_boss/flying_boss_manager.h"

#include <string>

#include "bonus/flying_boss/flying_boss.h"
#include "bonus/flying_boss/flying_boss_health_bar.h"
#include "bonus/flying_boss/flying_boss_open_gift_screen.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/device.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "gameplay/level/level_generation.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/preferences.h"

namespace dorvent::bonus {
namespace {

bool IsBonusWorld() {
  return Values().bonusLevelActive.Value;
}

bool IsSwitchedOn() {
  return FeatureManager::Config().FlyingBoss.IsEnabled();
}

// Null when there is no wheel, so callers must check the panel before using it.
Handle<WinPanel> WheelWinPanel() {
  const auto wheel = WheelOfFortuneManager::Instance();
  return wheel ? wheel->WinPanel : nullptr;
}

}  // namespace

void FlyingBossManager::OnCreate() {
  if (KillIcon) KillIcon->object().SetActive(false);
  if (BossIndicator) BossIndicator->object().SetActive(false);
  if (GiftScreen)
    GiftScreen->ChooseRewardView().ClaimReward.Add(this, &FlyingBossManager::OnClaimReward);
}

void FlyingBossManager::OnDestroySpecific() {
  if (GiftScreen) {
    // Must name the same object and method as the Add in OnCreate, or the subscription would
    // outlive the manager.
    GiftScreen->ChooseRewardView().ClaimReward.Remove(this, &FlyingBossManager::OnClaimReward);
  }
}

void FlyingBossManager::Setup() {
  // Cleared before the early returns, so that OnGameStart does nothing on a level without a boss.
  active = false;
  const auto generator = gameplay::LevelGeneration::Instance();
  if (IsBonusWorld() || !IsSwitchedOn() || (generator && generator->IsPortalAdded())) return;
  if (!IsNeedToAppear()) return;
  ShowIndicator();
}

bool FlyingBossManager::IsNeedToAppear() {
  const int level = PlayerLevel->Value;
  if (level == 0) return false;
  const int since = SafeAdd(SafeSubtract(level, Prefs().GetInt(LastPlayedFlyingBossKey, 0)), 1);
  // The threshold is drawn afresh at each call. With the default 3 to 6 it is 3, 4 or 5: if the
  // last boss came at level 10, level 12 counts as 3 and passes only on a draw of 3, while level
  // 14 counts as 5 and passes on any.
  return since >= Rng().Range(Config->AppearanceIntervalMin, Config->AppearanceIntervalMax);
}

bool FlyingBossManager::IsPossibleToShowBoss(int level) const {
  if (IsBonusWorld() || !IsSwitchedOn() || level == 0) return false;
  const int since = SafeAdd(SafeSubtract(level, Prefs().GetInt(LastPlayedFlyingBossKey, 0)), 1);
  // Compares with the minimum and draws nothing, so true means that the boss may come, not that it
  // will. Setup also turns it away when a portal is added.
  return since >= Config->AppearanceIntervalMin;
}

void FlyingBossManager::ShowIndicator() {
  active = true;
  Object& placed = Instantiate(BossPrefab);
  boss = placed.GetComponent<FlyingBoss>();
  // Static because the boss keeps reading the path after Setup returns, so a local vector would
  // leave it with a dangling reference.
  static const std::vector<Vec3> kNoPath;
  boss->Setup(Config, Player, CoursePoints ? *CoursePoints : kNoPath, _healthBar);
  if (BossIndicator) BossIndicator->object().SetActive(true);
  // Setup has just filled _healthBar, so this must follow it. The bar tracks the first child of
  // the root's first child, which ties the prefab to that nesting.
  if (_healthBar)
    _healthBar->ActivateHealthbar(&boss->object().child(0).child(0), FlyingBoss::kHealth);
}

void FlyingBossManager::OnGameStart() {
  if (!active) return;
  if (BossIndicator) BossIndicator->object().SetActive(false);
  boss->OnGameStart();
  // Saved when the run starts, not when the boss is placed, so a level that is never started does
  // not restart the interval.
  Prefs().SetInt(LastPlayedFlyingBossKey, PlayerLevel->Value);
}

void FlyingBossManager::ReportCut() {
  if (boss) boss->Hit();
}

void FlyingBossManager::KillBoss(Vec3 worldPosition) {
  if (KillIcon) {
    Object& icon = KillIcon->object();
    // Placed before it is shown, so that it does not flash up at its former spot.
    KillIcon->MoveOverWorldPoint(worldPosition);
    icon.SetActive(true);
    icon.SetLocalScale(1);
    // FadeOutGift leaves the alpha at 0, so a reused icon would otherwise be invisible.
    if (KillIconImage) KillIconImage->color = KillIconImage->color.WithAlpha(1);
    core::RequestSound("boss_defeat");
    TweenScale(icon, Config->PickupScale, Config->PickupScaleUpDuration)
        .SetEase(Ease::OutBack)
        .SetOwner(this)
        .OnComplete([this] { OnScaleComplete(); });
  }
  isBossKilled = true;
  if (_healthBar) _healthBar->DeactivateHealthbar();
}

void FlyingBossManager::OnScaleComplete() {
  if (!KillIcon || !MoveTarget) return;
  Object& icon = KillIcon->object();
  // Shrinking takes half as long as the move, 0.35 of 0.7 seconds by default, so the icon is back
  // to normal size midway.
  TweenScale(icon, 1, Config->MovePickupToHudDuration * 0.5f).SetOwner(this);
  TweenMove(icon, MoveTarget->object().position(), Config->MovePickupToHudDuration)
      .SetEase(Ease::InOutQuad)
      .SetOwner(this);
}

std::vector<liveops::ConcreteCardModel> FlyingBossManager::GetCards() {
  std::vector<liveops::ConcreteCardModel> cards;
  const Handle<WinPanel> panel = WheelWinPanel();
  int skinId = -1;
  ui::Sprite sprite;
  const liveops::RewardModel* knife = nullptr;
  // An unowned knife from the wheel comes first, and coins are dealt only when the search finds
  // none. Without CoinRewards the list stays empty.
  if (panel && panel->SearchSkinAward(skinId, sprite, knife)) {
    cards.push_back({.cardType = liveops::CardTypes::Gold,
                     .id = std::to_string(skinId),
                     .rewardCategoryModel = panel->SkinRewards,
                     .rewardModel = knife});
    return cards;
  }
  if (!Config->CoinRewards) return cards;
  std::string rewardId;
  const liveops::RewardCategoryModel* actual = nullptr;
  const liveops::RewardModel* coins = Config->CoinRewards->Get(0, rewardId, actual);
  cards.push_back({.cardType = liveops::CardTypes::Blue,
                   .id = rewardId,
                   .rewardCategoryModel = actual,
                   .rewardModel = coins});
  return cards;
}

Promise FlyingBossManager::FadeOutGift() {
  if (!KillIconImage) return Promise::Resolved();
  const Promise faded;
  const Handle<ui::Image> image = KillIconImage;
  TweenBetween<float>(this, image->color.a, 0, Config->GiftCrossfadeDuration, [image](float alpha) {
    // The lambda holds its own handle and tests it at each step, as the image may go before the
    // fade ends.
    if (image) image->color = image->color.WithAlpha(alpha);
  }).OnComplete([faded] { faded.Resolve(); });
  return faded;
}

Promise FlyingBossManager::HideGameplayScreen() {
  if (KillIcon) KillIcon->object().SetActive(false);
  return Promise::Resolved();
}

Promise FlyingBossManager::TryToGetBossReward() {
  // Already resolved when there was no kill, so a caller can wait on it after any level.
  if (!isBossKilled) return Promise::Resolved();
  return liveops::PlayGift(
      *this,
      {.deal = [this](std::vector<liveops::ConcreteCardModel>& cards) -> liveops::OpenGiftScreen& {
         liveops::OpenGiftScreen& screen = *GiftScreen;
         // Cards are picked when the gift asks for them, not when the boss dies, so they reflect
         // what is owned by then.
         cards = GetCards();
         return screen;
       },
       .fadeIcon = [this] { return FadeOutGift(); },
       .hideIcon = [this] { return HideGameplayScreen(); },
       .broke = [this](const std::string& reason) { Abandon(reason); }});
}

void FlyingBossManager::Abandon(const std::string& reason) {
  LogError("The boss's gift broke off: {}", reason);
  if (GiftScreen) GiftScreen->HideNow();
  // The icon goes along with the screen, or it would stay over the run after a failed gift.
  HideGameplayScreen();
}

void FlyingBossManager::OnClaimReward(liveops::CardView& cardView, bool /*isFree*/) {
  const liveops::ConcreteCardModel& card = cardView.ConcreteCardModel();
  const Handle<WinPanel> panel = WheelWinPanel();
  if (!card.rewardCategoryModel || !card.rewardModel || !panel || !panel->SkinRewardHandler) return;
  // Coins go through the wheel's handler as well, so both kinds of card need the wheel's panel to
  // be present.
  liveops::RewardHandler& handler = *panel->SkinRewardHandler;
  handler.UnlockReward(*card.rewardCategoryModel, *card.rewardModel, nullptr);
  // Only skins get the new item display; a coin card ends with the unlock.
  if (card.rewardCategoryModel->IsOfType(liveops::RewardCategoryModel::kSkins) && GiftScreen) {
    GiftScreen->PlayNewItemReceived(handler.IconOf(*card.rewardCategoryModel, *card.rewardModel));
  }
}

void FlyingBossCutListener::OnCut() {
  if (const auto manager = FlyingBossManager::Instance()) manager->ReportCut();
}

}  // namespace dorvent::bonus
