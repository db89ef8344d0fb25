/*
 * Sets up the menu once on creation: time scale, offline pause, then each feature that has a
 * service. Services are looked up and skipped when absent. The level's number changes in
 * PlayerLevelControll alone, which the win callback calls, and disabling the manager clears the
 * flags of the run.
 */
#include "gameplay/start/game_manager.h"

#include "core/collectibles/collectible_controller.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "services/bonus_services.h"
#include "services/liveops_services.h"
#include "services/screen_services.h"
#include "services/shop_services.h"

namespace dorvent::gameplay {
namespace {

using core::AbTestController;

// Compared with the stored level, which is one below the number on the progress bar, so 9 is the
// level shown as 10.
constexpr int kFirstDailyRewardsLevel = 9;
constexpr int kNotificationAccessLevel = 5;

// The second version, when on, replaces the first entirely. With a minimum of 3 sessions, session
// 2 is too early and session 3 is due, provided that the item collection is off.
bool ArePickupEventsDue() {
  if (!AbTestController::PickupEventsV2()) return AbTestController::PickupEvents();
  return AbTestController::GetSessionCount() >=
             AbTestController::PickupEventsV2MinimumSessionCount() &&
         !FeatureManager::Config().ItemCollection.IsEnabled();
}

}  // namespace

void GameManager::PlayerLevelControll() {
  const auto piggybank = Find<services::PiggybankService>();
  // Checked first, so a bonus win is recorded even if the piggy bank's level counts as loaded.
  if (Values().useBonusLevel.Value && Values().bonusLevelActive.Value) {
    Values().currentBonusLevel.SetMyValue(playerlevel.Value);
  } else if (piggybank && piggybank->IsLevelLoaded()) {
    // The piggy bank's level is played between two levels and takes no number of its own. The
    // number is never lowered for it, so no save, whenever it comes, holds a lowered one.
  } else {
    playerlevel.AutoIncreaseByOne();
  }
}

void GameManager::InjectGameCheatsInVSDebug() {
  Corvane::SetDebugMenuButton(this, "GameCheatsButton", "Game cheats", [this] { ShowCheats(); });
}

void GameManager::OnCreate() {
  // The scale is global, so a value left by an earlier scene would carry over.
  Time::SetScale(1);
  PauseWhileOffline();
  EnterMainMenu();
}

void GameManager::OnDisable() {
  // The registered callbacks hold this object, so they must not outlast it.
  if (auto guard = Find<services::FlightModeService>()) guard->UnregisterFromInGameDisconnection();
  Values().gameStarted.SetMyValue(false);
  Values().gameOver.SetMyValue(false);
}

void GameManager::PauseWhileOffline() {
  const auto guard = Find<services::FlightModeService>();
  if (!guard) return;
  guard->RegisterToInGameDisconnection(
      [this] {
        // Keeps the scale of the moment instead of assuming 1: a game at 0.5 resumes at 0.5.
        _beforePlaneModePopUpTimeScale = Time::Scale();
        Time::SetScale(0);
      },
      [this] { Time::SetScale(_beforePlaneModePopUpTimeScale); });
}

void GameManager::EnterMainMenu() const {
  const int level = playerlevel.Value;
  if (auto daily = Find<services::DailyRewardsService>()) {
    // A feature is switched on or off before it hears of the menu, here and for the pickups and
    // trails below. ExitMainMenu in the tap logic makes the matching exit calls.
    daily->SetFeatureEnabled(AbTestController::DailyRewards());
    daily->OnEnterMainMenu(level >= kFirstDailyRewardsLevel);
  }

  const auto pickups = Find<services::PickupEventsService>();
  if (pickups) pickups->SetFeatureEnabled(ArePickupEventsDue());
  if (auto spots = core::CollectibleController::Instance()) spots->OnLevelCleared();
  if (pickups) pickups->OnEnterMainMenu({});

  if (auto trails = Find<services::TrailShopService>()) {
    // Daily rewards give trails away, so they bring the shop with them.
    trails->SetFeatureEnabled(AbTestController::TrailShop() ||
                              FeatureManager::Config().DailyRewards.IsEnabled());
    trails->OnEnterMainMenu();
  }
  if (auto gifts = Find<services::GiftboxService>()) {
    gifts->SetFeatureEnabled(AbTestController::Giftbox() || AbTestController::GiftBoxV2());
  }
  if (pickups && level == kNotificationAccessLevel) pickups->RequestNotificationAccess();

  const auto removeAds = Find<services::RemoveAdsService>();
  if (removeAds && AbTestController::NoAdsPopup()) removeAds->TryShow(level, {});
}

void GameManager::ShowCheats() {
  // Made on first use and kept, so later calls just show the same panel.
  if (!_cheatsUI) _cheatsUI = Instantiate(cheatsUiPrefab);
  _cheatsUI->SetActive(true);
}

}  // namespace dorvent::gameplay
