#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/solver.h"

namespace dorvent::engine {

class Collider;

/// Where every enabled collider is, which of them overlap a trigger, and which fixed solids overlap
/// a fixed solid that asks to hear of them. Only pairs of which one has moved are looked at again.
class ColliderSet final {
 public:
  struct Entry {
    Bounds swept;   ///< Around everywhere it has been during this step.
    Bounds bounds;  ///< Around where it is.
    ColliderId id = 0;
    Collider* collider = nullptr;
    std::uint64_t bodyId = 0;  ///< 0 for scenery.
    LayerMask layer = 0;
    LayerMask meets = 0;
    bool trigger = false;
    /// Not moved by the solver: scenery, or part of a kinematic body.
    bool fixed = true;
    /// A fixed solid whose overlaps with other fixed solids are told as contacts.
    bool kinematicContacts = false;
    bool moved = false;
    ShapePtr shape;
    Pose from;  ///< At the start of this step.
    Pose pose;

    PlacedShape placed() const { return {*shape, pose}; }
  };

  struct OverlapEvent {
    enum class Kind { Enter, Stay, Exit };

    Kind kind;
    IdPair pair;
    bool solid = false;  ///< Two fixed solids rather than a trigger and another.
  };

  /// Adds or replaces an entry, which must then be given its pose.
  void Put(Entry entry);
  /// A continuous move passes through the poses on its way; any other is a jump.
  void Move(ColliderId id, const Pose& pose, bool continuous);
  void Remove(ColliderId id);
  /// Its body has become kinematic or dynamic, or has begun or stopped reporting kinematic
  /// contacts. Only a change that concerns those contacts has its pairs looked at again.
  void SetMotion(ColliderId id, bool fixed, bool kinematicContacts);
  /// Null if that collider is not enabled.
  Collider* Find(ColliderId id) const;
  /// Those whose bounds meet `bounds`, oldest first. Valid until the set changes.
  std::vector<const Entry*> Near(const Bounds& bounds, LayerMask layers, bool withTriggers) const;

  /// Ends a step: what became of the old overlaps, then the new ones as they began.
  std::vector<OverlapEvent> FinishStep();

 private:
  struct Slot {
    bool trigger = false;
    std::size_t index = 0;
  };

  struct Overlap {
    IdPair pair;
    float began = 0;  ///< As a fraction of its first step.
    bool solid = false;
    bool fresh = true;
  };

  std::vector<Entry>& listOf(bool trigger) { return trigger ? triggers_ : solids_; }
  Entry& at(ColliderId id);
  void ReviewOverlaps(std::vector<OverlapEvent>& events);
  void FindNewOverlaps(const Entry& mover, const std::vector<Entry>& others);
  void FindNewSolidOverlaps(const Entry& mover);
  void TryPair(const Entry& mover, const Entry& other, bool solid);

  std::vector<Entry> solids_;
  std::vector<Entry> triggers_;
  std::unordered_map<ColliderId, Slot> slots_;
  std::vector<ColliderId> moved_;
  std::vector<Overlap> overlaps_;
  /// Those with `kinematicContacts`, which are few.
  std::vector<ColliderId> reporters_;
};

}  // namespace dorvent::engine
