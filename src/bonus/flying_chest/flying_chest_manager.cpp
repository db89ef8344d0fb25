/*
 * Decides whether a level gets a chest, makes it and pays for it once. Setup runs for each level
 * and clears the state of the last one, OnGameStart sets the chest flying, and a knife's touch
 * reaches GiveReward through the cut listener. GiveReward stores the level it paid in, and
 * IsNeedToAppear counts from that level for the next chest.
 */
#include "bonus/flying_chest/flying_chest_manager.h"

#include <string>

#include "bonus/flying_chest/flying_chest.h"
#include "core/coins/wallet.h"
#include "core/features/feature_manager.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "core/values/value_asset.h"
#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "shop/coins/coin_controller.h"

namespace dorvent::bonus {
namespace {

/// Seconds that the number stays up after its pop.
constexpr float kRewardTextHold = 0.6f;

}  // namespace

void FlyingChestRewardPanel::OnCreate() {
  Canvas->SetEnabled(false);
}

void FlyingChestRewardPanel::Show(int amount, Vec3 worldPosition, float duration,
                                  float scaleAmount) {
  RewardAmount->SetText("$ " + std::to_string(amount));
  Container->MoveOverWorldPoint(worldPosition);
  Canvas->SetEnabled(true);
  // Pops from 0.3 to scaleAmount and hides after the hold: with the default config 0.9 and 0.6
  // seconds, so 1.5 in all.
  Object& pop = *RewardAmount->object().parent();
  pop.SetLocalScale(0.3f);
  KillTweens(pop);
  TweenScale(pop, scaleAmount, duration).SetEase(Ease::OutQuint).OnComplete([this] {
    DelayedCall(this, kRewardTextHold, [this] { Canvas->SetEnabled(false); });
  });
}

// Level 0 never has a chest. The count takes in both ends: with an interval of 4 and nothing
// stored, level 2 gives 3 and level 3 gives 4, so the first is due on level 3. Once paid there,
// the next is due on level 6.
bool FlyingChestManager::IsNeedToAppear() const {
  const int level = Config->PlayerLevel->Value;
  if (level == 0) return false;
  const int since = SafeAdd(SafeSubtract(level, Prefs().GetInt(LastPlayedFlyingChestKey, 0)), 1);
  return since >= Config->AppearanceInterval;
}

void FlyingChestManager::Setup() {
  // Cleared ahead of the early returns, so that on a level without a chest OnGameStart and
  // GiveReward do nothing, even if an older chest's handle is still held.
  rewardGiven = false;
  active = false;
  if (Values().bonusLevelActive.Value || !FeatureManager::Config().FlyingChest) return;
  if (!IsNeedToAppear()) return;
  active = true;
  Object& made = Instantiate(ChestPrefab);
  chest = made.GetComponent<FlyingChest>();
  // Static, so that the fallback outlives the call and the choice below yields a reference without
  // copying the path.
  static const std::vector<Vec3> kNoPath;
  chest->Setup(Config, Player, CoursePoints ? *CoursePoints : kNoPath);
}

void FlyingChestManager::OnGameStart() {
  if (active && chest) chest->OnGameStart();
}

// rewardGiven lets only the first call of a level through, however many contacts one cut reports.
void FlyingChestManager::GiveReward() {
  if (rewardGiven || !active || !chest) return;
  chest->Stop();
  const Vec3 lid = chest->GetModelPosition();
  if (RewardPanel) {
    RewardPanel->Show(Config->RewardAmount, lid, Config->RewardTextDuration,
                      Config->RewardTextScaleTo);
  }
  rewardGiven = true;
  core::RequestSound("unlock");
  // Paid and recorded in one frame, so that a chest whose coins were seen is never lost or paid
  // twice. A coin counter that is busy would pay nothing: the coins then count up on their own.
  const auto coins = shop::CoinController::Instance();
  if (coins && !coins->IsAnimating()) {
    coins->AnimateFromWorldPosition(Config->RewardAmount, lid, {});
  } else {
    Coins().Owe(Config->RewardAmount).CountUp();
  }
  // Written only on payment. A chest that got away leaves the key as it was, so another is due on
  // the next level that allows one.
  Prefs().SetInt(LastPlayedFlyingChestKey, Config->PlayerLevel->Value);
}

void FlyingChestCutListener::OnCut() {
  if (const auto manager = FlyingChestManager::Instance()) manager->GiveReward();
}

// Anything outside the knife's layers passes through without a cut.
void FlyingChestCutListener::OnTriggerEnter(Collider& other) {
  if (HasLayer(core::layer::kWholeKnife, other.object().layer())) OnCut();
}

}  // namespace dorvent::bonus
