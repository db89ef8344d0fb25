/*
 * Keeps the index of the current world in the preferences, so that it carries over from one run to
 * the next.
 */
#include "gameplay/worlds/new_environment_manager.h"

#include "core/config/remote_configuration.h"
#include "engine/scene/device.h"

namespace dorvent::gameplay {

void NewEnvironmentManager::OnCreate() {
  object().KeepAcrossLoads();
  _currentWorldIndex = Prefs().GetInt(kIndexKey);
}

void NewEnvironmentManager::TryIncrementWorldCount(bool canIncrement) {
  const auto& config = Remote().EnvironmentsConfig;
  if (!canIncrement && (config.FSUnlock || config.RVUnlock)) return;
  _currentWorldIndex = SafeAdd(_currentWorldIndex, 1);
  // Starts over after the last world: of five, index 4 is followed by 0.
  if (_currentWorldIndex >= std::ssize(worldHolders)) _currentWorldIndex = 0;
  Prefs().SetInt(kIndexKey, _currentWorldIndex);
}

// A saved index may lie beyond a list that has since become shorter.
const WorldHolder& NewEnvironmentManager::HolderAt(int index) const {
  return *worldHolders.at(index >= 0 && index < std::ssize(worldHolders) ? index : 0);
}

}  // namespace dorvent::gameplay
