#pragma once

#include "core/values/value_asset.h"
#include "engine/async/promise.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets {

/// What the counters of the food stock of both generations have in common: their parts, their
/// text, the flight of a cut target's piece of food into them, and their slide between the menu's
/// place and the level's.
class FoodCounterView : public FoodCounter {
 public:
  /// "{0}/{1}", with a full mark under it once the stock fills the bucket.
  void UpdateFoodText(int currentFood, int maxFood) override;
  Object& Holder() override { return holder->object(); }
  /// Destroys the pickup.
  static Promise Hide(Object& targetObject);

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

 protected:
  /// Flies a piece of food from that point of the world into the counter, starting at that scale;
  /// on landing the counter shows the stock as it was when the piece set off, so that fast cuts
  /// count up in turn. Rejected when the flight breaks off; nothing flies without a manager.
  Promise FlyPickup(Vec3 worldPosition, float startScale);
  /// Slides out to `firstSlideX`, and in again from beside the place, unless it stands there.
  void SlideTo(const ui::Rect& place, float firstSlideX);

  /// How far off its place the counter slides in from.
  static constexpr float kSlideIn = 250;
  /// Where it slides to on its way out of the menu.
  static constexpr float kOutOfMenuX = 200;
};

}  // namespace dorvent::pets
