#pragma once

#include "core/values/pet_values.h"
#include "engine/scene/component.h"

namespace dorvent::pets {

/// How much food a pet's level asks for: a little more than the targets of an average level,
/// and never less than the level before.
class AvatarRequirementsCalculatorSimplified final : public Component {
 public:
  /// Far more than the targets of any level: only damaged averages ask for more.
  static constexpr int kMostFoodToEvolve = 100'000;

  /// Also remembers the answer as the previous requirement.
  int CalculateFoodToEvolve(int avatarLevel);
  int CalculateBucketSize(int avatarLevel) const;
  /// Once at the end of every level.
  void OnLevelEnd();
  /// The cuttable targets of the level being played; 0 while none are counted.
  static int ObjectsInGame();
  int MaxFeedingToEvolve() const { return _maxFeedingToEvolve; }

  int _tutorialFoodToEvolve = 10;
  int _tutorialBucketSize = 10;
  float _multiplier = 1.015f;
  int _maxFeedingToEvolve = 5;
  int _minFoodAmount = 50;
  int _offsetToAddFood = 5;
  core::IntValue& savedAverageSum = PetState().savedAverageSum;
  core::IntValue& savedAverageCounter = PetState().savedAverageCounter;
  core::IntValue& savedPreviousLevelAverage = PetState().savedPreviousLevelAverage;
};

}  // namespace dorvent::pets
