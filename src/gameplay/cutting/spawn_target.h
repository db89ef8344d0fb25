#pragma once

#include <optional>

#include "engine/geometry/model.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/cutting/target_catalogue.h"

namespace dorvent::gameplay {

struct TargetOptions {
  Vec3 position;  ///< Of its foot, in the parent's space. The knife cuts along X = 0.
  Vec3 angles;
  Vec3 scale{1};
  /// Replaces the colour "main" of a model that has one, inside too. Each colour is a model of its
  /// own for the run, so take them from a limited set.
  std::optional<Color> color;
  Color tint;  ///< Multiplies the whole look, at no cost.
  /// Marks it as part of a vertical stack, which the knife drops straight through.
  bool inStack = false;
  /// Above 0 it is a diamond that pays this, with or without economy balancing. The kind `diamond`
  /// is one anyway.
  int diamondScore = 0;
};

/// A complete sliceable target as a new child of `parent`, with its model, collider, inside, debris
/// and sounds. When what it stands on is cut, it drops onto whatever is beneath. Throws DataError.
KnifeTarget& SpawnTarget(Object& parent, core::MissionSliceTargetType kind,
                         const TargetOptions& options = {});
/// The same for one that is not in the catalogue, such as a coin.
KnifeTarget& SpawnTarget(Object& parent, const TargetDescription& description,
                         const TargetOptions& options = {});

/// The model that SpawnTarget shows for it, to be built ahead of it.
ModelRequest TargetModel(const TargetDescription& description, const TargetOptions& options);

/// The bounds of that kind's model, from its foot, for laying out rows and stacks.
Bounds TargetBounds(core::MissionSliceTargetType kind);

}  // namespace dorvent::gameplay
