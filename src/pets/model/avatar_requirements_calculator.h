#pragma once

#include <vector>

#include "core/values/value_asset.h"
#include "engine/scene/component.h"

namespace dorvent::pets {

/// The older way of sizing the food: it keeps a ring of the targets of recent levels. The pet
/// asks it for nothing; the ring is kept in the preferences.
class AvatarRequirementsCalculator final : public Component {
 public:
  void LoadData();
  void SaveData() const;
  /// Logs the targets of the level just built.
  void OnLevelGenerate() const;
  void OnLevelEnd();
  static int ObjectsInGame();
  int CalculateFoodToEvolve(int avatarLevel) const;
  int CalculateFoodBucketSize(int avatarLevel) const;
  int CalculateFeedingPerAvatarLevel(int avatarLevel) const;
  float CalculateDifficultyAdjustment(int avatarLevel, bool isNewSetLevel) const;
  float CalculateFoodBucketSizeCalibration(int avatarLevel);

  int _initialFoodToEvolve = 10;
  int _recentLevelSaveCount = 5;  ///< At least 1.
  int _feedingNumberToEvolve = 5;
  float _ratioBase = 1.015f;
  float _ratioSet = 1.5f;
  float _ratioInit = 1;
  std::vector<int> _savedTargetCounts;
  float _ratioForBucketSizeCalibration = 1;

 private:
  void OnCreate() override;
};

}  // namespace dorvent::pets
