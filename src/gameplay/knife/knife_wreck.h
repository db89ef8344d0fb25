#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Collider;
class RigidBody;
}  // namespace dorvent::engine

namespace dorvent::gameplay {

/// Throws a dead knife clear, and gives it a solid blade until it lives again, so that it clatters
/// to rest instead of sinking in up to its handle.
class KnifeWreck final : public Component {
 public:
  void Tumble();

  Handle<RigidBody> body;
  Handle<Collider> solidBlade;  ///< Disabled while the knife lives.

 private:
  void PhysicsUpdate() override;
};

}  // namespace dorvent::gameplay
