#pragma once

#include "engine/async/promise.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace dorvent::pets {

/// The counter of the food stock, in the level and on the main menu.
class FoodCounter : public Component {
 public:
  virtual void UpdateFoodText(int currentFood, int maxFood) = 0;
  /// A piece of food flies from a cut target into the counter.
  virtual void ShowAndPlayPickup(Vec3 worldPosition) = 0;
  /// The object that holds the counter, shown once the pet has been introduced.
  virtual Object& Holder() = 0;
};

/// The egg that a new pet hatches from, after a won level.
class EggScreen : public Component {
 public:
  virtual Promise ShowAndPlay() = 0;
  /// Resolved when the player has opened the egg.
  virtual Promise ClosePromise() = 0;
  /// Resolved once it is out of sight.
  virtual Promise Hide() = 0;
};

/// A guided introduction to the pet screen.
class PetTutorial : public Component {
 public:
  /// Resolved when the introduction is over.
  virtual Promise StartTutorial() = 0;
  /// Between its start and its end.
  virtual bool IsTutorialActive() const { return false; }
};

/// The second generation's share of a won level's coins, as a step of the end screen.
class PetEndScreen : public Component {
 public:
  /// Counts the bonus up.
  virtual Routine HandleUI() = 0;
  /// Ends the pet's step of the end screen.
  virtual void DoHide() = 0;
};

}  // namespace dorvent::pets
