#pragma once

#include <deque>
#include <vector>

#include "engine/geometry/material.h"
#include "engine/scene/component.h"
#include "gameplay/cutting/slice_cache.h"

namespace dorvent::engine {
class Collider;
class RigidBody;
}  // namespace dorvent::engine

namespace dorvent::gameplay {

/// Turns cut objects into loose halves, which become its children, and clears those away again
/// once they have had their moment, unless the ground has taken them over.
class CutPieces final : public Component {
 public:
  static constexpr float kLifetime = 5;
  /// Beyond this many, the oldest go early.
  static constexpr int kMaxPieces = 160;

  /// Hides the mesh on the collider's object and returns its pieces, already falling open like a
  /// book toward the camera: two, or one if the plane misses, or none if there is no mesh.
  std::vector<RigidBody*> Cut(Collider& whole, Vec3 point, Vec3 normal, const MaterialPtr& cap);

  /// Leaves the clearing away of a piece to the caller. False if it is already being seen to.
  bool Release(const RigidBody& body);

  int count() const { return object().childCount(); }
  /// Every piece goes at once, also those that the ground has taken over.
  void Clear();

 private:
  struct Piece {
    Handle<RigidBody> body;
    float expiry = 0;
  };

  void Update() override;

  SliceCache slices_;
  std::deque<Piece> pieces_;  ///< Oldest first.
};

}  // namespace dorvent::gameplay
