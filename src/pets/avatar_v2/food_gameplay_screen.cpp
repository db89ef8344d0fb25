#include "pets/avatar_v2/food_gameplay_screen.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/promises/promise_tools.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/ui/tweens.h"
#include "pets/manager/avatar_v1_controller.h"
#include "platform/log.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kPickupAlpha = 0.5f;
constexpr float kPickupStartScale = 0.5f;
constexpr float kSlideSeconds = 0.5f;
/// How far off its place the counter slides in from.
constexpr float kSlideIn = 250;
/// Where it slides to on its way out of the menu.
constexpr float kOutOfMenuX = 200;
constexpr float kSamePlace = 1e-10f;

}  // namespace

void FoodGameplayScreen::UpdateFoodText(int currentFood, int maxFood) {
  if (!foodText) return;
  foodText->SetText(currentFood == maxFood ? Localized("pets.food_full", currentFood, currentFood)
                                           : Localized("pets.food", currentFood, maxFood));
}

void FoodGameplayScreen::ShowAndPlayPickup(Vec3 worldPosition) {
  const auto manager = AvatarV1Controller::Instance();
  if (!pickUpImagePrefab || !manager) return;
  Object& pickup = Instantiate(pickUpImagePrefab, &object());
  // Each pickup shows the stock as it was when it set off, so that fast cuts count up in turn.
  const int stock = manager->CurrentFoodCount();
  pickupImage = pickup.GetComponentInChildren<ui::Text>();
  pickup.SetLocalScale(kPickupStartScale);
  if (pickupImage) pickupImage->color.a = kPickupAlpha;
  object().SetActive(true);
  const core::AvatarV1Config& config = AvatarV1Controller::Config();

  const Handle<Camera> viewer = camera ? camera : Camera::Main();
  if (viewer) {
    ui::RectOf(pickup).MoveToScreenPoint(Vec2(viewer->WorldToScreen(worldPosition)));
  }
  pickup.SetActive(true);
  pickup.SetLocalScale(config.pickupScale);

  const float seconds = config.movePickupToHudDuration;
  std::vector<Promise> flight;
  if (targetPosition) {
    flight.push_back(core::Tweens::GetPromise(
        TweenMove(pickup, targetPosition->object().position(), seconds).SetEase(Ease::OutQuad)));
  }
  flight.push_back(core::Tweens::GetPromise(TweenScale(pickup, 1, seconds).SetEase(Ease::InQuad)));
  if (pickupImage) {
    flight.push_back(
        core::Tweens::GetPromise(ui::TweenFade(*pickupImage, 1, seconds).SetEase(Ease::InQuad)));
  }
  const Handle<Object> flying = pickup;
  Promise::All(flight)
      .Then(*this,
            [this, stock, flying] {
              const auto pets = AvatarV1Controller::Instance();
              UpdateFoodText(stock, pets ? pets->CurrentFoodBucketSize() : stock);
              return flying ? Hide(*flying) : Promise::Resolved();
            })
      .Catch([](const std::string& reason) {
        LogError("The food's flight to its counter broke off: {}", reason);
      });
}

Promise FoodGameplayScreen::Hide(Object& targetObject) {
  targetObject.Destroy();
  return Promise::Resolved();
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
    MoveTo(*mainMenuPosition, mainMenuPosition->anchoredPosition().x + kSlideIn);
  }
}

void FoodGameplayScreen::MoveToInGamePosition() {
  const auto manager = AvatarV1Controller::Instance();
  if (!manager || !manager->IsTutorialIntroduced()) return;
  if (inGamePosition) MoveTo(*inGamePosition, kOutOfMenuX);
}

void FoodGameplayScreen::MoveTo(const ui::Rect& place, float firstSlideX) {
  if (!holder || IsTweening(*holder)) return;
  const Vec2 goal = place.anchoredPosition();
  const Vec2 offset = holder->anchoredPosition() - goal;
  if (glm::dot(offset, offset) < kSamePlace) return;
  const Handle<ui::Rect> moving = holder;
  ui::TweenAnchoredX(*holder, firstSlideX, kSlideSeconds).OnComplete([moving, goal] {
    if (!moving) return;
    moving->SetAnchoredPosition(goal + Vec2(kSlideIn, 0));
    ui::TweenAnchoredX(*moving, goal.x, kSlideSeconds);
  });
}

void FoodGameplayScreen::ActivateHolder(bool onOff) {
  if (FeatureManager::Config().AvatarV2.IsEnabled() && holder) holder->object().SetActive(onOff);
}

}  // namespace dorvent::pets::avatar_v2
