#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/cutting/spawn_target.h"
#include "gameplay/level/world_holder.h"

namespace dorvent::gameplay {

/// A file of assets/chunks/ with its rows and stacks laid out. docs/chunks.md describes the fields.
struct Chunk {
  struct Slab {
    float from = 0;
    float to = 0;
    float top = 0;
    float bottom = 0;
    float width = 0;
  };

  struct Motion {
    Vec3 spin;
    Vec3 swingAxis = kRight;
    float swingAngle = 0;
    float swingPeriod = 1;
    float swingPhase = 0;
    Vec3 slideBy;
    float slideSpeed = 0;
    float slidePhase = 0;
  };

  struct Target {
    const TargetDescription* description = nullptr;
    TargetOptions options;
    int piggybankScore = 0;
    bool isCoin = false;
  };

  struct Prop {
    std::string model;
    ModelVariant variant;
    Vec3 position;
    Vec3 angles;
    Vec3 scale{1};
    bool isObstacle = false;
  };

  /// What one entry of the file places. Its members' positions are from `at`.
  struct Group {
    Vec3 at;
    Motion motion;
    std::vector<Target> targets;
    std::vector<Prop> props;
  };

  struct Checkpoint {
    Vec3 restart;
    Vec3 flag;
  };

  /// Carries what its spawner makes from `to` back to `from`.
  struct Belt {
    float from = 0;
    float to = 0;
    float speed = 0;
    std::vector<const TargetDescription*> kinds;
    int score = 0;
    int balancedScore = 0;
  };

  float length = 0;
  std::vector<Slab> track;
  std::vector<Group> groups;
  std::vector<Vec3> pickups;
  /// Where spare throwing knives lie, for a finish that throws them.
  std::vector<Vec3> knives;
  std::optional<Checkpoint> checkpoint;
  std::optional<Vec3> portal;
  std::optional<Belt> belt;
};

/// Throws DataError.
Chunk ReadChunk(const Json& json);
/// Read at its first use and kept for the run. Throws DataError.
const Chunk& LoadChunk(const ChunkRef& reference);

}  // namespace dorvent::gameplay
