#pragma once

#include <array>

#include "core/values/value_asset.h"

namespace dorvent::core {

/// What the pets of the second generation keep for each pet.
struct PetSetValues {
  explicit PetSetValues(int index);

  BoolValue isUnlocked;
  /// 0 for the first pet, then the order in which they were bought.
  IntValue unlockOrder;
  IntValue level;
};

/// The pet's progress, its food and its introductions. Saved; see core/save/save_list.cpp.
struct PetValues {
  static constexpr int kMostSets = 6;

  // The pet of the first generation; the food progress is shared by every pet.
  IntValue currentLevel{"AvatarCurrentLevel", 1, Savable::Count};
  IntValue currentFoodBucketSize{"AvatarFoodBucketSize", 10, Savable::Count};
  IntValue currentFeedCounter{"AvatarFeedCounter", 0, Savable::Count};
  IntValue currentFoodToEvolve{"AvatarFoodToEvolve", 10, Savable::Count};
  IntValue currentEatenFood{"AvatarEatenFood", 0, Savable::Count};
  BoolValue isStarving{"AvatarIsStarving", true, Savable::Yes};
  /// When the pet is hungry again, in the form of pets/model/hunger_time.h.
  StringValue savedHungerTime{"AvatarHungerTime", "0", Savable::Yes};
  IntValue currentAvatarModelIndex{"AvatarModelIndex", 0, Savable::Count};
  IntValue currentAvatarSetIndex{"AvatarSetIndex", 0, Savable::Count};
  /// Seconds from a full bucket until the pet is hungry again. Designer data, set with each
  /// scene, and so not on the save list.
  FloatValue timeBetweenHunger{"AvatarTimeBetweenHunger", 60, Savable::Yes};

  // What sizes the food that a level asks for.
  IntValue savedAverageSum{"AvatarTargetsOfLevels", 0, Savable::Count};
  IntValue savedAverageCounter{"AvatarLevelsEnded", 0, Savable::Count};
  IntValue savedPreviousLevelAverage{"AvatarPreviousFoodToEvolve", 0, Savable::Count};

  // The manager.
  /// Food earned by cutting and not yet fed.
  IntValue currentFoodCount{"AvatarFoodCount", 0, Savable::Count};
  /// The introduction is due on the next main menu.
  BoolValue isTutorialStart{"AvatarTutorialStart", false, Savable::Yes};
  BoolValue isTutorialIntroduced{"AvatarTutorialIntroduced", false, Savable::Yes};
  BoolValue isEggTutorialIntroduced{"AvatarEggTutorialIntroduced", false, Savable::Yes};
  BoolValue isAccessoryTutorialIntroduced{"AvatarAccessoryTutorialIntroduced", false, Savable::Yes};
  /// Batches of special food owed to the pet: one from the moment its video is watched until the
  /// last of its items has been eaten.
  IntValue specialFoodOwed{"AvatarSpecialFoodOwed", 0, Savable::Count};
  /// The items of the first batch owed that have been eaten.
  IntValue specialFoodEaten{"AvatarSpecialFoodEaten", 0, Savable::Count};

  /// The level number at which the follower knives last stood.
  IntValue followerLastLevel{"FollowerSystemLastLevel", 0, Savable::Count};

  std::array<PetSetValues, kMostSets> sets{PetSetValues(0), PetSetValues(1), PetSetValues(2),
                                           PetSetValues(3), PetSetValues(4), PetSetValues(5)};
};

PetValues& PetState();

}  // namespace dorvent::core

namespace dorvent {
using core::PetState;
}  // namespace dorvent
