/*
 * Shows the food counter of the first generation and slides it between its places on the menu and
 * in the level. Each move passes through MoveTo, which holds the counter back until the pet's
 * tutorial has been introduced.
 */
#include "pets/avatar_ui/food_gameplay_screen.h"

#include "core/features/feature_manager.h"
#include "core/promises/promise_tools.h"
#include "pets/manager/avatar_v1_controller.h"
#include "platform/log.h"

namespace dorvent::pets {
namespace {

constexpr float kAfterPickupSeconds = 0.2f;

// Either of the two switches is enough.
bool IsFirstGeneration() {
  const auto& switches = FeatureManager::Config();
  return switches.AvatarV1.IsEnabled() || switches.AvatarV1_1.IsEnabled();
}

}  // namespace

// Sends one piece to the counter and waits a moment after it lands; a flight that fails is only
// logged.
void FoodGameplayScreen::ShowAndPlayPickup(Vec3 worldPosition) {
  FlyPickup(worldPosition, 1)
      .Then([] { return core::PromiseTools::Duration(kAfterPickupSeconds); })
      .Catch([](const std::string& reason) {
        LogError("The food's flight to its counter broke off: {}", reason);
      });
}

void FoodGameplayScreen::OnStart() {
  if (_isGameStarted && _isGameStarted->Value) MoveToMainMenuPosition();
}

void FoodGameplayScreen::MoveToMainMenuPosition() {
  if (mainMenuPosition)
    MoveTo(*mainMenuPosition, mainMenuPosition->anchoredPosition().x + kSlideIn);
}

void FoodGameplayScreen::MoveToInGamePosition() {
  if (inGamePosition) MoveTo(*inGamePosition, kOutOfMenuX);
}

// Without a manager the counter stays where it is, as it does before the introduction.
void FoodGameplayScreen::MoveTo(const ui::Rect& place, float firstSlideX) {
  const auto manager = AvatarV1Controller::Instance();
  if (!manager || !manager->IsTutorialIntroduced()) return;
  SlideTo(place, firstSlideX);
}

void FoodGameplayScreen::ActivateHolder(bool onOff) {
  if (IsFirstGeneration() && holder) holder->object().SetActive(onOff);
}

}  // namespace dorvent::pets
