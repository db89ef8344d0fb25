#pragma once

#include "core/values/value_asset.h"
#include "engine/async/promise.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets::avatar_v2 {

/// The second generation's counter of the food stock, which every cut target that adds to the
/// stock sends a piece of food, and which slides between its place on the menu and in the level.
class FoodGameplayScreen final : public FoodCounter {
 public:
  /// "{0}/{1}", with a full mark under it once the stock fills the bucket.
  void UpdateFoodText(int currentFood, int maxFood) override;
  void ShowAndPlayPickup(Vec3 worldPosition) override;
  Object& Holder() override { return holder->object(); }
  /// Destroys the pickup.
  static Promise Hide(Object& targetObject);
  void MoveToMainMenuPosition();
  void MoveToInGamePosition();
  void ActivateHolder(bool onOff);

  /// The latest pickup's text.
  Handle<ui::Text> pickupImage;
  Handle<ui::Canvas> _myCanvas;
  /// A piece of food: a text.
  Template pickUpImagePrefab;
  Handle<ui::Rect> targetPosition;
  /// Converts a cut target's place to the screen; the main camera if unset.
  Handle<Camera> camera;
  Handle<ui::Text> foodText;
  Handle<ui::Rect> holder;
  Handle<ui::Rect> mainMenuPosition;
  Handle<ui::Rect> inGamePosition;
  core::BoolValue* _isGameStarted = nullptr;

 private:
  void OnStart() override;
  /// Slides out to `firstSlideX`, and in again from beside the place.
  void MoveTo(const ui::Rect& place, float firstSlideX);
};

}  // namespace dorvent::pets::avatar_v2
