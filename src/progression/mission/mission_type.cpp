/*
 * Converts mission types to and from their names through one table indexed by the enumerator's
 * number, so the table must keep the enumeration's order.
 */
#include "progression/mission/mission_type.h"

#include <algorithm>
#include <iterator>

namespace dorvent::progression {
namespace {

constexpr std::string_view kNames[] = {"None",
                                       "SliceThroughXPieces",
                                       "SliceThroughXDifferentPieces",
                                       "FlipBladeXTimes",
                                       "DoNotTouchTheGround",
                                       "FallForXSeconds",
                                       "SliceThroughXType"};
// Catches a missing or extra name at compile time, but not two names in the wrong order.
static_assert(std::size(kNames) == kMissionTypeCount);

}  // namespace

std::string_view MissionTypeName(MissionType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kMissionTypeCount ? kNames[index] : std::string_view();
}

std::optional<MissionType> ParseMissionType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  // The position in the table is the type's number: "FlipBladeXTimes" is found at 3, the value of
  // its enumerator.
  return static_cast<MissionType>(found - std::begin(kNames));
}

bool IsSlicingMission(MissionType type) {
  return type == MissionType::SliceThroughXPieces ||
         type == MissionType::SliceThroughXDifferentPieces ||
         type == MissionType::SliceThroughXType;
}

}  // namespace dorvent::progression
