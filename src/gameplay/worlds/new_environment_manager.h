#pragma once

#include <string_view>

#include "core/managers/singleton_mb.h"
#include "gameplay/level/level_settings.h"

namespace dorvent::gameplay {

/// Counts the worlds that the player has unlocked, for the displays: a level's world follows from
/// its number alone. It outlives its scene.
class NewEnvironmentManager final : public core::SingletonMB<NewEnvironmentManager> {
 public:
  static constexpr std::string_view kIndexKey = "Player_Prefs_Current_World_Index";

  /// Never empty.
  WorldList worldHolders;

  int CurrentWorldIndex() const { return _currentWorldIndex; }
  // Outside the list, these give the first world.
  const WorldHolder& GetCurrentWorldHolder() const { return HolderAt(_currentWorldIndex); }
  const WorldHolder& GetNextWorldHolder() const { return HolderAt(SafeAdd(_currentWorldIndex, 1)); }

  /// Where worlds are unlocked by adverts, it moves on only if `canIncrement`.
  void TryIncrementWorldCount(bool canIncrement);

 private:
  void OnCreate() override;
  const WorldHolder& HolderAt(int index) const;

  int _currentWorldIndex = 0;
};

}  // namespace dorvent::gameplay
