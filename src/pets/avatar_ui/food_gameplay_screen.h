#pragma once

#include "engine/math/math.h"
#include "pets/manager/food_counter_view.h"

namespace dorvent::pets {

/// The counter of the food stock: in the level, where every cut target sends it a piece of food,
/// and on the menu.
class FoodGameplayScreen final : public FoodCounterView {
 public:
  void ShowAndPlayPickup(Vec3 worldPosition) override;
  void MoveToMainMenuPosition();
  void MoveToInGamePosition();
  void ActivateHolder(bool onOff);

 private:
  void OnStart() override;
  /// Only once the pet has been introduced.
  void MoveTo(const ui::Rect& place, float firstSlideX);
};

}  // namespace dorvent::pets
