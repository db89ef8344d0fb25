#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/targets/mission_slice_target_type.h"
#include "progression/mission/mission_type.h"

namespace dorvent::engine {
class Json;
}
namespace dorvent::core {
struct Language;
}

namespace dorvent::progression {

/// One mission that a level may be given.
struct Mission {
  MissionType Type = MissionType::None;
  /// A kind with fewer targets in the level is no goal; also the least goal of a fall, in seconds.
  int MinimumXFactor = 0;
  bool IsActive = false;
  /// How much of the general difficulty this mission takes, 0 to 1.
  float Difficulty = 0.5f;
  std::vector<core::MissionSliceTargetType> ExcludeMissionSliceTargetTypes;
};

/// The text of a mission type: a language key, with {0} for the goal and {1} for the kind.
struct MissionTypeDescription {
  MissionType Type = MissionType::None;
  std::string Description;
};

/// The name of a kind of target in the missions: a language key.
struct SliceTargetTypeDescription {
  core::MissionSliceTargetType Type = core::MissionSliceTargetType::None;
  std::string Description;
};

/// Targets of `Type` look like those of `EqualToType`, and count as that kind.
struct SameTargetTypeVisually {
  core::MissionSliceTargetType Type = core::MissionSliceTargetType::None;
  core::MissionSliceTargetType EqualToType = core::MissionSliceTargetType::None;
};

/// What a designer tunes of the singular mission: assets/singular_mission.json.
struct SingularMissionConfig {
  static constexpr std::string_view kFile = "singular_mission.json";

  /// Checks every field, and that each text is a key of the English language file. Throws
  /// DataError naming the file and the field.
  static SingularMissionConfig Read(const engine::Json& file, const core::Language& english);
  /// One key for each type, "mission.type." and its name.
  static std::vector<MissionTypeDescription> DefaultDescriptions();

  /// Levels from one mission to the next: 1 gives every level one.
  int AppearanceInterval = 1;
  float IndicatorDisappearDelay = 0.6f;  ///< Seconds of the indicator's slide out.
  float IndicatorMoveAmount = -774;      ///< Where it slides to, in canvas units.
  /// 0 to 1. Goals are divided by 1 + 3 x this x the mission's difficulty.
  float GeneralDifficulty = 0.5f;
  int RewardAmount = 0;  ///< Coins for a completed mission.
  /// Course length, in world units, for each second of falling.
  float AverageFallSpeed = 1;
  std::vector<MissionTypeDescription> MissionTypeDescriptions = DefaultDescriptions();
  std::vector<SliceTargetTypeDescription> SliceTargetTypeDescriptions;
  std::vector<SameTargetTypeVisually> SameTargetTypes;
  std::vector<Mission> Missions;
};

/// The configuration of the run, read on first use.
struct SingularMissionConfigAsset {
  SingularMissionConfigAsset();

  SingularMissionConfig config;
};

}  // namespace dorvent::progression
