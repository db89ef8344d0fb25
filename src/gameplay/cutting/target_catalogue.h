#pragma once

#include <string>
#include <vector>

#include "core/targets/mission_slice_target_type.h"
#include "engine/math/color.h"
#include "gameplay/cutting/debris.h"

namespace dorvent::gameplay {

/// One entry of assets/targets.json.
struct TargetDescription {
  enum class Shape { Box, Sphere, Hull };

  core::MissionSliceTargetType kind = core::MissionSliceTargetType::None;
  std::string model;
  std::string name;  ///< For the player, in English.
  Shape collider = Shape::Box;
  std::string sound;  ///< A family of sounds, such as "cut_fruit".
  Debris debris = Debris::Chips;
  std::vector<Color> debrisColors;
};

/// Every kind but None has one. Throws DataError.
const TargetDescription& DescribeTarget(core::MissionSliceTargetType kind);

}  // namespace dorvent::gameplay
