/*
 * Keeps target counts of recent levels in a ring of slots backed by the preferences, and computes
 * food and difficulty figures for a pet's level. The ring is sized and loaded on creation; each
 * level end then overwrites one slot and writes all of them back. The figures do not draw on these
 * counts.
 */
#include "pets/model/avatar_requirements_calculator.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "pets/model/avatar_requirements_calculator_simplified.h"
#include "platform/preferences.h"

namespace dorvent::pets {
namespace {

constexpr float kFirstCalibration = 1.015f;

std::string SlotKey(std::size_t slot) {
  return fmt::format("LevelTargetCount_{}", slot);
}

}  // namespace

void AvatarRequirementsCalculator::OnCreate() {
  // Sized before loading, because LoadData walks the existing slots; -1 marks a slot without a
  // count.
  _savedTargetCounts.assign(static_cast<std::size_t>(std::max(_recentLevelSaveCount, 1)), -1);
  LoadData();
}

void AvatarRequirementsCalculator::LoadData() {
  for (std::size_t slot = 0; slot < _savedTargetCounts.size(); ++slot) {
    _savedTargetCounts[slot] = Prefs().GetInt(SlotKey(slot), -1);
  }
}

void AvatarRequirementsCalculator::SaveData() const {
  for (std::size_t slot = 0; slot < _savedTargetCounts.size(); ++slot) {
    Prefs().SetInt(SlotKey(slot), _savedTargetCounts[slot]);
  }
}

void AvatarRequirementsCalculator::OnLevelGenerate() const {
  Log("Targets in this level: {}", ObjectsInGame());
}

void AvatarRequirementsCalculator::OnLevelEnd() {
  if (_savedTargetCounts.empty()) return;
  const int size = static_cast<int>(_savedTargetCounts.size());
  // The second modulo keeps a negative level in range: with 5 slots, level 7 goes to slot 2 and
  // level -1 to slot 4.
  const int slot = ((Values().playerLevel.Value % size) + size) % size;
  _savedTargetCounts[static_cast<std::size_t>(slot)] = ObjectsInGame();
  SaveData();
}

int AvatarRequirementsCalculator::ObjectsInGame() {
  return AvatarRequirementsCalculatorSimplified::ObjectsInGame();
}

int AvatarRequirementsCalculator::CalculateFoodToEvolve(int avatarLevel) const {
  return avatarLevel == 1 ? _initialFoodToEvolve : 0;
}

int AvatarRequirementsCalculator::CalculateFoodBucketSize(int /*avatarLevel*/) const {
  return 0;
}

int AvatarRequirementsCalculator::CalculateFeedingPerAvatarLevel(int avatarLevel) const {
  if (_feedingNumberToEvolve == 0) return 0;
  return CalculateFoodToEvolve(avatarLevel) / _feedingNumberToEvolve;
}

// Multiplies in one ratio per level above 1. The flag affects the last step only, so level 3 with
// it set gives _ratioBase * _ratioSet.
float AvatarRequirementsCalculator::CalculateDifficultyAdjustment(int avatarLevel,
                                                                  bool isNewSetLevel) const {
  if (avatarLevel == 1) return 1;
  if (avatarLevel < 1) return 0;
  return CalculateDifficultyAdjustment(avatarLevel - 1, false) *
         (isNewSetLevel ? _ratioSet : _ratioBase);
}

// The result depends on earlier calls: level 2 restarts the product and each call above it
// multiplies again. Levels 2, 3 and 4, asked once each in order, give 1.015, 1.015^2 and 1.015^3.
float AvatarRequirementsCalculator::CalculateFoodBucketSizeCalibration(int avatarLevel) {
  if (avatarLevel == 2) {
    _ratioInit = kFirstCalibration;
    _ratioForBucketSizeCalibration = kFirstCalibration;
    return kFirstCalibration;
  }
  if (avatarLevel > 2) _ratioForBucketSizeCalibration *= _ratioInit;
  return _ratioForBucketSizeCalibration;
}

}  // namespace dorvent::pets
