#pragma once

#include "engine/scene/handle.h"

namespace dorvent::engine {
class Object;
class RigidBody;
class VirtualCamera;
}  // namespace dorvent::engine

namespace dorvent::gameplay {

class KnifeCollisionChecker;
class KnifeMover;
class KnifeStopper;
struct GameScene;

/// The player's knife, and the parts of it that others work with.
struct Knife {
  Handle<Object> holder;
  /// Holds nothing but the model, which may be replaced at will: the colliders are not in it.
  Handle<Object> weaponHolder;
  Handle<RigidBody> body;
  Handle<KnifeMover> mover;
  Handle<KnifeStopper> stopper;
  Handle<KnifeCollisionChecker> checker;
  Handle<VirtualCamera> followCamera;
};

/// Adds the knife to the scene being built, stuck in a surface at the origin, with its follow
/// camera and all that cutting needs, and sets up the physics for it. It jumps at the level's
/// start, and from then on at every tap while the game has started and is not over.
Knife SpawnKnife();

/// The same for the game scene, which also gets its main camera and its haptics here.
void BuildKnife(GameScene& scene);

}  // namespace dorvent::gameplay
