/*
 * Decides when the way to the free knife is shown, passes the request to the end screen controller
 * and counts each showing as it closes.
 */
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "shop/knives/gifts/first_knife_unlock_change_end_screen_controller.h"

namespace dorvent::shop {

bool FirstKnifeUnlockChangeManager::IsFeatureActive() {
  return FeatureManager::Config().FirstKnifeUnlockChange.IsEnabled();
}

const core::FirstKnifeUnlockChangeConfig& FirstKnifeUnlockChangeManager::Config() {
  return Remote().FirstKnifeUnlockChangeConfig;
}

bool FirstKnifeUnlockChangeManager::IsNeedToShow() const {
  const int level = playerLevel.Value;
  // Level 3 shows the panel while two showings are counted. HideScreen() makes that three, so the
  // same level does not show it twice.
  return level > 0 && level <= Config().UnlockLevel && level - 1 == showCount.Value;
}

void FirstKnifeUnlockChangeManager::ShowKnifeProgression(bool isSuccess) {
  if (IsFeatureActive() && (IsNeedToShow() || isSuccess)) endScreenController->Show(isSuccess);
}

void FirstKnifeUnlockChangeManager::HideScreen() {
  if (!IsFeatureActive()) return;
  endScreenController->Hide();
  // This changes the value alone; ShopOnboarding calls Save() afterwards.
  showCount.AutoIncreaseByOne();
  onScreenHidden.Invoke();
}

void FirstKnifeUnlockChangeManager::Save() {
  Events().OnTriggerSave.RaiseEmpty();
}

}  // namespace dorvent::shop
