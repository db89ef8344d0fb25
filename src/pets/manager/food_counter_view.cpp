/*
 * Shows the food stock, flies a pickup from the place of a cut to the counter, and slides the
 * counter between two places. FlyPickup takes the stock from the manager and runs its tweens side
 * by side; the text changes and the pickup is destroyed once they have all finished.
 */
#include "pets/manager/food_counter_view.h"

#include <vector>

#include "core/config/remote_configuration.h"
#include "core/localization/localized.h"
#include "core/promises/promise_tools.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/tweens.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::pets {
namespace {

constexpr float kPickupAlpha = 0.5f;
constexpr float kSlideSeconds = 0.5f;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kSamePlace = 1e-10f;

}  // namespace

void FoodCounterView::UpdateFoodText(int currentFood, int maxFood) {
  if (!foodText) return;
  // With 10 of 10 the text is the "full" one; with 7 of 10 it shows both numbers.
  foodText->SetText(currentFood == maxFood ? Localized("pets.food_full", currentFood, currentFood)
                                           : Localized("pets.food", currentFood, maxFood));
}

Promise FoodCounterView::Hide(Object& targetObject) {
  targetObject.Destroy();
  return Promise::Resolved();
}

Promise FoodCounterView::FlyPickup(Vec3 worldPosition, float startScale) {
  const auto manager = AvatarV1Controller::Instance();
  if (!pickUpImagePrefab || !manager) return Promise::Resolved();
  Object& pickup = Instantiate(pickUpImagePrefab, &object());
  // Read at launch and shown on landing, so food gained or eaten during the flight is not in this
  // pickup's text.
  const int stock = manager->CurrentFoodCount();
  pickupImage = pickup.GetComponentInChildren<ui::Text>();
  pickup.SetLocalScale(startScale);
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
  // A handle, because the pickup may be destroyed before the flight ends; the callback then skips
  // Hide.
  const Handle<Object> flying = pickup;
  return Promise::All(flight).Then(*this, [this, stock, flying] {
    const auto pets = AvatarV1Controller::Instance();
    UpdateFoodText(stock, pets ? pets->CurrentFoodBucketSize() : stock);
    return flying ? Hide(*flying) : Promise::Resolved();
  });
}

void FoodCounterView::SlideTo(const ui::Rect& place, float firstSlideX) {
  if (!holder) return;
  const Vec2 goal = place.anchoredPosition();
  const Vec2 offset = holder->anchoredPosition() - goal;
  if (glm::dot(offset, offset) < kSamePlace) return;
  const Handle<ui::Rect> moving = holder;
  // The slide has two halves of half a second: out to firstSlideX, then a jump to kSlideIn beside
  // the goal and in from there. The jump also sets the new height, so the change of row happens
  // between the halves.
  ui::TweenAnchoredX(*holder, firstSlideX, kSlideSeconds).OnComplete([moving, goal] {
    if (!moving) return;
    moving->SetAnchoredPosition(goal + Vec2(kSlideIn, 0));
    ui::TweenAnchoredX(*moving, goal.x, kSlideSeconds);
  });
}

}  // namespace dorvent::pets
