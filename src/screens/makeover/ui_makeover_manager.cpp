/*
 * Switches the parts of the made-over menu as pages, popups and shops open and close. Each opening
 * call has a closing one that brings back what it took away, mostly through SetMenuShown and the
 * SwitchFeatures helper. Two tweens outlive the calls that start them, the second hiding of the
 * promotional slot and the swap of knives, and the closing calls kill them before restoring
 * anything they could change. The end-of-level calls only pick the classic or the made-over
 * object.
 */
#include "screens/makeover/ui_makeover_manager.h"

#include "core/coins/wallet.h"
#include "core/features/feature_manager.h"
#include "engine/ui/canvas.h"
#include "screens/makeover/promo_slot.h"
#include "screens/makeover/right_of_way.h"
#include "screens/makeover/ui_makeover_main_menu_controller.h"
#include "screens/makeover/ui_makeover_v1_5_manager.h"
#include "services/bonus_services.h"
#include "services/liveops_services.h"
#include "services/pet_service.h"
#include "services/progression_services.h"
#include "services/screen_services.h"
#include "services/shop_services.h"

namespace dorvent::screens {
namespace {

using namespace services;

constexpr float kKnifeSwapDelay = 1;
constexpr int kFlyingCoins = 10;

// Only the handle of the look in use is dereferenced, so the other one may be null.
template <class T>
T& OfCurrentLook(const Handle<T>& classic, const Handle<T>& madeOver) {
  return UIMakeoverManager::IsFeatureActive() ? *madeOver : *classic;
}

// Null while the feature is off, even if its service is in the scene, so callers need only one
// check.
Handle<WorldProgressionService> WorldProgression() {
  if (!FeatureManager::Config().WorldProgression.IsEnabled()) return nullptr;
  return Find<WorldProgressionService>();
}

Handle<CommunityEventsService> CommunityEvents() {
  return core::IsCommunityEventsActive() ? Find<CommunityEventsService>() : nullptr;
}

bool IsCardPickerShowing() {
  const auto pickups = Find<PickupEventsService>();
  return pickups && pickups->IsChooseRewardScreenShowing();
}

/// Shows those that are marked, or hides those that are not.
void SwitchFeatures(MenuFeatures marked, bool show) {
  // One comparison serves both directions. Hiding with only avatar marked: show is false, the
  // wheel's mark is false and equal, so it is hidden, while the avatar's true differs and is left
  // alone. Showing with All(): the marks are all true, so whatever is present comes up.
  if (auto wheel = Find<WheelOfFortuneService>(); wheel && marked.wheelOfFortune == show) {
    show ? wheel->Setup() : wheel->DisableCanvas();
  }
  if (auto pets = Find<PetService>(); pets && marked.avatar == show) pets->CloseFoodCounter(show);
  if (auto community = CommunityEvents(); community && marked.communityEvents == show) {
    community->ActivateBadge(show);
  }
  if (auto goals = Find<LongTermAchievementService>();
      goals && goals->IsActive() && marked.longTermAchievements == show) {
    show ? goals->Setup() : goals->Hide();
  }
  if (auto offer = Find<PromptOfferBadgeService>(); offer && marked.promptOffer == show) {
    offer->ShowBadge(show);
  }
  if (auto collection = Find<ItemCollectionService>();
      collection && collection->IsActive() && marked.itemCollection == show) {
    collection->MainMenuUI().SetActive(show);
  }
}

/// The features, the mission's indicator and the promotional slot.
void HideExtras(MenuFeatures excluded = {}) {
  UIMakeoverManager::HideFeaturesUI(excluded);
  // False means that the mission is not excluded, so its indicator is hidden too.
  UIMakeoverV1_5Manager::HideFeaturesUI(false);
  HidePromo();
}

void RestoreExtras() {
  UIMakeoverManager::ShowFeaturesUI();
  UIMakeoverV1_5Manager::ShowFeaturesUI(true);
  ShowPromo();
}

}  // namespace

bool UIMakeoverManager::IsFeatureActive() {
  return core::IsUIMakeoverActive();
}

void UIMakeoverManager::OnFullScreenPageOpen(bool hideEvents) {
  if (!IsFeatureActive()) return;
  SetMenuShown(false);
  eventsController->object().SetActive(!hideEvents);
  mainMenuController->restartCanvas->SetEnabled(false);
  // The marked three stay as they are. The mission's indicator is not touched here;
  // UIMakeoverV1_5Manager has its own call for a full-screen page.
  HideFeaturesUI({.avatar = true, .communityEvents = true, .longTermAchievements = true});
  _delayedPromoHide = HidePromoTwice(this);
}

void UIMakeoverManager::OnFullScreenPageClose() {
  // While the card picker shows, the menu stays cleared and nothing below runs.
  if (!IsFeatureActive() || IsCardPickerShowing()) return;
  SetMenuShown(true);
  eventsController->object().SetActive(true);
  mainMenuController->restartCanvas->SetEnabled(true);
  ShowFeaturesUI();
  // A page closed within half a second still has the second hiding pending, which would take the
  // slot away again after ShowPromo.
  _delayedPromoHide.Kill();
  ShowPromo();
}

void UIMakeoverManager::OnPopupTabOpen() {
  if (!IsFeatureActive()) return;
  SetMenuShown(false);
  eventsController->object().SetActive(false);
  HideExtras({.longTermAchievements = true});
}

void UIMakeoverManager::OnPopupTabClose() {
  if (!IsFeatureActive()) return;
  eventsController->object().SetActive(true);
  // The events are back by now, even under the card picker; the rest waits.
  if (IsCardPickerShowing()) return;
  SetMenuShown(true);
  RestoreExtras();
}

void UIMakeoverManager::OnShopEnable() {
  if (!IsFeatureActive()) return;
  // The bar stays while a shop is open, since its tabs are also the way out.
  SetMainMenuButtons(true);
  CurrentLevelProgressionObject().SetActive(false);
  HideExtras();
}

void UIMakeoverManager::OnShopHide() {
  if (!IsFeatureActive()) return;
  // The world progression brings its display back by an animation of its own; otherwise the
  // level's display is simply activated.
  if (auto worlds = WorldProgression()) {
    worlds->ShowWithAnimation();
  } else {
    CurrentLevelProgressionObject().SetActive(true);
  }
  SetMainMenuButtons(true);
  RestoreExtras();
}

void UIMakeoverManager::OnTrailShopEnable() {
  if (!IsFeatureActive()) return;
  // Drops a swap still pending from an earlier opening, so that only one can fire.
  _delayedCall.Kill();
  _delayedCall = DelayedCall(this, kKnifeSwapDelay, [this] {
    // Checked when the delay ends and not when the shop opens, so a knife set during that second
    // still counts. Without one the player's knife stays in view.
    if (!trailShopKnife) return;
    playerHolderTransform->child(0).SetActive(false);
    trailShopKnife->SetActive(true);
  });
  HideExtras();
}

void UIMakeoverManager::OnTrailShopHide() {
  if (!IsFeatureActive()) return;
  // Before the knives are put back: on leaving within a second, the pending swap would otherwise
  // hide the player's knife again in the menu.
  std::exchange(_delayedCall, {}).Kill();
  playerHolderTransform->child(0).SetActive(true);
  if (trailShopKnife) trailShopKnife->SetActive(false);
  RestoreExtras();
}

void UIMakeoverManager::ShowCurrency(bool active) {
  if (IsFeatureActive()) mainMenuController->currencyCanvas->SetEnabled(active);
}

void UIMakeoverManager::SetMainMenuButtons(bool active) {
  if (active) {
    mainMenuController->EnableMenuButtonsUI();
  } else {
    mainMenuController->HideMenuButtonsUI();
  }
}

void UIMakeoverManager::GiveCurrencyWithAnimation(int amount, Vec3 startPosition) {
  if (!IsFeatureActive()) return;
  // The coins are added whether or not anything flies, and ten fly whatever the amount is.
  AddCurrencyUIMakeover(amount);
  if (auto flight = Find<CoinFlightService>()) flight->Play(kFlyingCoins, startPosition, true);
}

void UIMakeoverManager::OnGameFailed() {
  OfCurrentLook(oldFailedCanvas, newFailedCanvas).SetEnabled(true);
  OfCurrentLook(oldFailedBackgroundObject, newFailedBackgroundObject).SetActive(true);
}

void UIMakeoverManager::OnExtraLifeAction() {
  OfCurrentLook(oldReviveElementsObject, newReviveElementsObject).SetActive(true);
}

void UIMakeoverManager::OnInitializeGame() {
  CurrentLevelProgressionObject().SetActive(true);
}

// Goes straight to the level's own object, because CurrentLevelProgressionObject would return the
// world progression's display while that feature is on.
void UIMakeoverManager::WorldProgressionHideLevelUI() {
  OfCurrentLook(oldLevelProgressionObject, newLevelProgressionObject).SetActive(false);
}

Object& UIMakeoverManager::CurrentLevelProgressionObject() const {
  if (auto worlds = WorldProgression()) return worlds->LevelProgressionObject();
  return OfCurrentLook(oldLevelProgressionObject, newLevelProgressionObject);
}

void UIMakeoverManager::HideFeaturesUI(MenuFeatures excluded) {
  SwitchFeatures(excluded, false);
}

void UIMakeoverManager::ShowFeaturesUI(MenuFeatures enabled) {
  SwitchFeatures(enabled, true);
}

// A missing offer service blocks nothing; a popup due from any of the features does.
bool UIMakeoverManager::CheckAppearingAvailable() {
  if (IsFeaturePopupDue()) return false;
  const auto offer = Find<PromptOfferBadgeService>();
  return !offer || !offer->IsPopupDue();
}

void UIMakeoverManager::AddCurrencyUIMakeover(int currency) {
  Coins().Owe(currency).CountUp();
}

// The bar goes through SetMainMenuButtons and not straight to its canvas, so that the controller
// remembers the request if it has not started yet.
void UIMakeoverManager::SetMenuShown(bool shown) {
  CurrentLevelProgressionObject().SetActive(shown);
  SetMainMenuButtons(shown);
  ShowCurrency(shown);
  mainMenuController->preStartScreen->SetEnabled(shown);
}

}  // namespace dorvent::screens
