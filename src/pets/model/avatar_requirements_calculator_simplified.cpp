/*
 * Sizes the pet's appetite from saved totals of past levels. OnLevelEnd adds the finished level's
 * target count to a sum and a counter; CalculateFoodToEvolve divides the two, applies floors, an
 * offset and a cap, and remembers its answer as a floor for the next call. CalculateBucketSize
 * splits the pet's current requirement, read from PetState, into feedings.
 */
#include "pets/model/avatar_requirements_calculator_simplified.h"

#include <algorithm>

#include "gameplay/level/level_generation.h"

namespace dorvent::pets {

int AvatarRequirementsCalculatorSimplified::CalculateFoodToEvolve(int avatarLevel) {
  if (avatarLevel == 1) {
    savedPreviousLevelAverage.SetMyValue(_tutorialFoodToEvolve);
    return _tutorialFoodToEvolve;
  }
  const int counter = savedAverageCounter.Value;
  // A count below one is damage, and would divide by nothing or overflow.
  const int average = counter < 1 ? 0 : savedAverageSum.Value / counter;
  float food = _multiplier * static_cast<float>(average);
  // The floors come before the offset, so asking again raises the answer: a sum of 600 over 10
  // levels gives 60.9, which beats a previous 55 and returns 65; a second call starts from that 65
  // and returns 70.
  food = std::max(food, static_cast<float>(savedPreviousLevelAverage.Value));
  food = std::max(food, static_cast<float>(_minFoodAmount)) + static_cast<float>(_offsetToAddFood);
  if (food > static_cast<float>(kMostFoodToEvolve)) {
    LogWarning("The pet's saved averages asked for {} food, and it asks for {}", food,
               kMostFoodToEvolve);
    food = static_cast<float>(kMostFoodToEvolve);
  }
  const int result = static_cast<int>(food);
  savedPreviousLevelAverage.SetMyValue(result);
  return result;
}

int AvatarRequirementsCalculatorSimplified::CalculateBucketSize(int avatarLevel) const {
  if (avatarLevel == 1) return _tutorialBucketSize;
  if (_maxFeedingToEvolve == 0) return 0;
  // Whole division drops the remainder: 68 food over 5 feedings gives buckets of 13.
  return PetState().currentFoodToEvolve.Value / _maxFeedingToEvolve;
}

void AvatarRequirementsCalculatorSimplified::OnLevelEnd() {
  // A damaged count stops at the end of the range rather than wrap round to one below none.
  savedAverageCounter.Add(1);
  savedAverageSum.Add(ObjectsInGame());
}

int AvatarRequirementsCalculatorSimplified::ObjectsInGame() {
  const auto generation = gameplay::LevelGeneration::Instance();
  if (!generation || !generation->SliceTargetData) return 0;
  int total = 0;
  for (const auto& [kind, count] : *generation->SliceTargetData)
    total += count;
  return total;
}

}  // namespace dorvent::pets
