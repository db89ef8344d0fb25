#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "drive/bot/outline.h"
#include "engine/physics/collider.h"

namespace dorvent::drive {

/// What lies in the knife's plane for some way ahead, and how it is expected to move.
class CourseView final {
 public:
  static constexpr int kMaxTargets = 256;
  static constexpr float kReachAhead = 28;

  enum class Kind { Target, SafeSpot, Finish, Hazard, Wall };

  struct Thing {
    Kind kind = Kind::Wall;
    std::uint64_t id = 0;  ///< Of its object.
    bool solid = true;
    bool inStack = false;
    int number = 0;  ///< A target's index, or a finish block's multiplier.
    /// For each step from now, or just one if it stands still.
    std::vector<Outline> outlines;
    Vec2 min;  ///< Around all of those.
    Vec2 max;
    /// It moves, but has not been seen to repeat itself, so its way is only a guess.
    bool erratic = false;

    const Outline& at(int step) const;
    /// How far from there it may really be by then.
    float doubt(int step) const;
  };

  /// Watches whatever moves. Call it at every frame.
  void Watch(std::int64_t step);
  /// Takes in the course around a point (z, y), and foresees that many steps of it.
  void Survey(Vec2 knife, int steps);

  /// Everything that a knife with its pivot at this z could touch.
  const std::vector<const Thing*>& near(float z) const;
  /// Whether a hazard in sight is still erratic, and has been watched for too short a time to tell.
  bool worthWatching() const { return worthWatching_; }
  float top() const { return top_; }
  float bottom() const { return bottom_; }

 private:
  struct Track {
    Handle<Collider> collider;
    std::vector<Pose> poses;  ///< One for each step, up to the present.
  };

  void FindMovers();
  /// Gives the thing its outlines.
  void Foresee(Thing& thing, const Collider& collider, int steps) const;

  std::vector<Thing> things_;
  std::vector<std::vector<const Thing*>> columns_;
  float firstColumn_ = 0;
  float top_ = 0;
  float bottom_ = 0;
  bool worthWatching_ = false;

  std::map<std::uint64_t, Track> tracks_;  ///< By the collider's id.
  std::int64_t watchedStep_ = -1;
};

}  // namespace dorvent::drive
