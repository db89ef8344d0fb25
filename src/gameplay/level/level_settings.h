#pragma once

#include <vector>

#include "gameplay/level/world_holder.h"

namespace dorvent::gameplay {

/// The pools of the normal levels, each from easy to hard.
struct NewLevelSettingsModel {
  std::vector<ChunkRef> defaultLevelChunksRef;
  /// These join bit by bit while more levels are switched on.
  std::vector<ChunkRef> newLevelChunksAbTestRef;
  int useNewLevelChunksFromLevel = 20;
  int addChunksToPoolInitial = 10;
  int addChunksToPoolPerLevelCount = 2;
  /// With more levels switched on, a level's seed is this plus its number.
  int levelSeed = 1;
};

using WorldList = std::vector<const WorldHolder*>;

/// assets/levels.json.
struct LevelSettings {
  NewLevelSettingsModel newLevelSettings;
  std::vector<ChunkRef> piggybankChunks;

  WorldList worldNames_Base;
  WorldList worldNames_MoreWorldsAbTest;
  const WorldHolder* BONUSLEVEL = nullptr;
  const WorldHolder* PiggybankLevel = nullptr;
  const WorldHolder* CoinEnvironment = nullptr;

  /// The least number of chunks that a level draws from.
  int minNumberOfTargetsInPool = 1;
  /// The least and the most chunk slots of a course.
  Vec2 minMaxNumberOfTargetsInLevel{1, 1};
  /// The level at which a course would reach the most slots.
  int maxPlayerLevel = 2;
};

/// Read at its first use and kept for the run. Throws DataError.
const LevelSettings& LoadLevelSettings();

}  // namespace dorvent::gameplay
