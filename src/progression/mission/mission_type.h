#pragma once

#include <optional>
#include <string_view>

namespace dorvent::progression {

/// What a singular mission asks of the run. The numbers are stored as the last mission played:
/// append only.
enum class MissionType {
  None,
  SliceThroughXPieces,
  SliceThroughXDifferentPieces,
  /// Nothing counts flips: a mission of this type never completes, so none is made active.
  FlipBladeXTimes,
  DoNotTouchTheGround,
  FallForXSeconds,
  SliceThroughXType,
};

inline constexpr int kMissionTypeCount = static_cast<int>(MissionType::SliceThroughXType) + 1;

/// The enumerator's own name, as assets spell it; "" for a number outside the enumeration.
std::string_view MissionTypeName(MissionType type);
std::optional<MissionType> ParseMissionType(std::string_view name);
/// Its goal is a number of cuts.
bool IsSlicingMission(MissionType type);

}  // namespace dorvent::progression
