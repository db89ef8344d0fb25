#pragma once

#include "engine/math/math.h"
#include "engine/ui/canvas.h"
#include "pets/manager/food_counter_view.h"

namespace dorvent::pets::avatar_v2 {

/// The second generation's counter of the food stock, which every cut target that adds to the
/// stock sends a piece of food, and which slides between its place on the menu and in the level.
class FoodGameplayScreen final : public FoodCounterView {
 public:
  void ShowAndPlayPickup(Vec3 worldPosition) override;
  void MoveToMainMenuPosition();
  void MoveToInGamePosition();
  void ActivateHolder(bool onOff);

  Handle<ui::Canvas> _myCanvas;

 private:
  void OnStart() override;
  /// Not while it slides already.
  void MoveTo(const ui::Rect& place, float firstSlideX);
};

}  // namespace dorvent::pets::avatar_v2
