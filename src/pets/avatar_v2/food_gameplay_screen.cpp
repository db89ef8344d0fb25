/*
 * Moves the food counter between its places on the menu and in the level, and sends picked-up food
 * flying to it.
 */
#include "pets/avatar_v2/food_gameplay_screen.h"

#include "core/features/feature_manager.h"
#include "engine/animation/tween.h"
#include "pets/manager/avatar_v1_controller.h"
#include "platform/log.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kPickupStartScale = 0.5f;

}  // namespace

// The flight runs on its own and nobody waits for it, so a failure is caught here and logged.
void FoodGameplayScreen::ShowAndPlayPickup(Vec3 worldPosition) {
  FlyPickup(worldPosition, kPickupStartScale).Catch([](const std::string& reason) {
    LogError("The food's flight to its counter broke off: {}", reason);
  });
}

void FoodGameplayScreen::OnStart() {
  if (_isGameStarted && _isGameStarted->Value) MoveToMainMenuPosition();
}

void FoodGameplayScreen::MoveToMainMenuPosition() {
  if (_myCanvas && _myCanvas->mode() != ui::Canvas::Mode::Overlay) {
    _myCanvas->SetMode(ui::Canvas::Mode::Overlay);
    _myCanvas->sortOrder = 0;
  }
  if (mainMenuPosition) {
    // The first slide starts `kSlideIn` to the side of the counter's resting place.
    MoveTo(*mainMenuPosition, mainMenuPosition->anchoredPosition().x + kSlideIn);
  }
}

void FoodGameplayScreen::MoveToInGamePosition() {
  const auto manager = AvatarV1Controller::Instance();
  if (!manager || !manager->IsTutorialIntroduced()) return;
  if (inGamePosition) MoveTo(*inGamePosition, kOutOfMenuX);
}

void FoodGameplayScreen::MoveTo(const ui::Rect& place, float firstSlideX) {
  // A move asked for during a slide is dropped, not queued: the counter finishes the slide it is
  // on.
  if (!holder || IsTweening(*holder)) return;
  SlideTo(place, firstSlideX);
}

void FoodGameplayScreen::ActivateHolder(bool onOff) {
  if (FeatureManager::Config().AvatarV2.IsEnabled() && holder) holder->object().SetActive(onOff);
}

}  // namespace dorvent::pets::avatar_v2
