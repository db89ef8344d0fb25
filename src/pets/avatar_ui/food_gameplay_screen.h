#pragma once

#include "core/values/value_asset.h"
#include "engine/async/promise.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets {

/// The counter of the food stock: in the level, where every cut target sends it a piece of food,
/// and on the menu.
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
  void MoveTo(const ui::Rect& place, float firstSlideX);
};

}  // namespace dorvent::pets
