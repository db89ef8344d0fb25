#pragma once

#include <map>
#include <vector>

#include "core/batching/mesh_combine_controller.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class RigidBody;
}

namespace dorvent::gameplay {

/// Lets the cut pieces that fall on the ground lie there for good: it takes them over from
/// CutPieces, and once they are at rest merges their meshes and destroys them.
class GroundController final : public Component, public ContactListener {
 public:
  /// A piece is at rest while the squares of its speed and of its spin are no greater.
  static constexpr float DisableMaxVelocity = 2;
  /// Each stretch of the course has meshes of its own, so that those left behind are culled.
  static constexpr float kStretchLength = 40;
  /// Further pieces are left to vanish, as those on the track do.
  static constexpr int kPiecesPerStretch = 48;

  void OnCollisionEnter(Collider& other) override;
  /// The pieces that lie on the ground, merged or not yet, are gone.
  void Clear();

 private:
  struct Stretch {
    core::MeshCombineController meshCombineController;
    int pieces = 0;
  };

  void OnStart() override { StartRoutine(WatchPieces()); }
  void OnDestroy() override;
  Routine WatchPieces();
  /// Returns whether there is no more need to watch it.
  bool Examine(const Handle<RigidBody>& body);
  Stretch& StretchOf(const Object& piece);

  std::vector<Handle<RigidBody>> rigidbodies;
  std::map<int, Stretch> stretches_;
};

}  // namespace dorvent::gameplay
