#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/convex_shape.h"

namespace dorvent::engine {

/// The id of a collider component.
using ColliderId = std::uint64_t;

struct IdPair {
  ColliderId first = 0;  ///< The lower of the two.
  ColliderId second = 0;

  auto operator<=>(const IdPair&) const = default;
};

/// Moves solids and keeps them apart. It knows nothing of objects or triggers.
class Solver final {
 public:
  enum class Motion { Static, Kinematic, Dynamic };

  struct Part {
    ColliderId id = 0;
    ShapePtr shape;
    Pose pose;  ///< From the solid's centre of mass.
  };

  struct Description {
    Motion motion = Motion::Static;
    std::vector<Part> parts;
    std::uint32_t layers = 0;
    std::uint32_t collidesWith = 0;
    float bounce = 0;
    float friction = 0;
    float mass = 0;
    Vec3 inertia;
    bool canSleep = true;
  };

  /// What may change from step to step without rebuilding a solid.
  struct Drive {
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 gravity;
    Vec3 freeToMove;  ///< 1 or 0 for each world axis.
    Vec3 freeToTurn;
    float drag = 0;
    float angularDrag = 0;
  };

  /// Takes part in the simulation for as long as it lives. Its pose is that of its centre of mass.
  class Solid final {
   public:
    Solid(Solver& solver, Description description, const Pose& pose);
    ~Solid();

    void MoveTo(const Pose& pose);
    void Apply(const Drive& drive);
    bool awake() const;
    Pose pose() const;
    Vec3 velocity() const;
    Vec3 angularVelocity() const;

   private:
    friend class Solver;
    struct State;
    std::unique_ptr<State> state_;
  };

  Solver();
  ~Solver();

  void Step(float seconds);
  /// The parts that touched in the last step, sorted.
  std::vector<IdPair> Touching() const;

 private:
  struct World;
  /// Shared with the solids, which may be the last to go.
  std::shared_ptr<World> world_;
};

}  // namespace dorvent::engine
