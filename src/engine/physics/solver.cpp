#include "engine/physics/solver.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_types.h"
#include "engine/physics/convex_contact.h"
#include "engine/physics/sorted_broadphase.h"

namespace dorvent::engine {
namespace {

/// Made at the start, for the pairs that touch and how each is tested. More are allocated one by
/// one, as the pieces of a large cut need.
constexpr int kPooledContacts = 128;
constexpr int kIterations = 6;
/// Surfaces this close count as touching.
constexpr float kTouchDistance = 0.005f;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float kSlowestBounce = 2;

/// Keeps the pairs of which the first's layer is among those that the second meets. The broad phase
/// already leaves out pairs of two fixed solids, in which nothing could be pushed.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0;
  }
};

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

/// Bullet takes the share of speed that is lost in a second.
float Damping(float drag) {
  return 1 - std::exp(-drag);
}

/// Nothing is swept between steps, so the look-ahead that Bullet takes before each step, for bodies
/// fast enough to tunnel, would only work out every body's next pose to throw it away.
class Dynamics final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar /*seconds*/) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      m_nonStaticRigidBodies[i]->setHitFraction(1);
    }
  }
};

}  // namespace

struct Solver::World {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  PairFilter filter;
  // Bullet's default tree is balanced by comparing addresses, so its pairs come in an order that
  // differs from run to run. This one depends only on what it is given.
  std::unique_ptr<btBroadphaseInterface> broadphase = MakeSortedBroadphase();
  btSequentialImpulseConstraintSolver solver;
  Dynamics dynamics{&dispatcher, broadphase.get(), &solver, &configuration};
};

struct Solver::Solid::State {
  ColliderId IdOfPart(int index) const { return parts[compound ? index : 0].id; }

  std::shared_ptr<World> world;
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
};

Solver::Solid::Solid(Solver& solver, Description description, const Pose& pose)
    : state_(std::make_unique<State>(solver.world_, std::move(description.parts))) {
  btCollisionShape* shape = nullptr;
  if (state_->parts.size() == 1 && state_->parts.front().pose == Pose{}) {
    shape = &state_->parts.front().shape->bullet();
  } else {
    state_->compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Part& part : state_->parts) {
      state_->compound->addChildShape(ToBullet(part.pose), &part.shape->bullet());
    }
    shape = state_->compound.get();
  }
  // A body without solid parts still falls, but an empty compound has no bounds.
  if (state_->parts.empty()) {
    state_->parts.push_back({.shape = ConvexShape::Box(Vec3(0))});
    shape = &state_->parts.front().shape->bullet();
  }

  const bool dynamic = description.motion == Motion::Dynamic;
  btRigidBody::btRigidBodyConstructionInfo info(dynamic ? description.mass : 0, nullptr, shape,
                                                ToBullet(dynamic ? description.inertia : Vec3(0)));
  info.m_startWorldTransform = ToBullet(pose);
  info.m_restitution = description.bounce;
  info.m_friction = description.friction;
  state_->body = std::make_unique<btRigidBody>(info);

  btRigidBody& body = *state_->body;
  body.setUserPointer(state_.get());
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  if (description.motion == Motion::Kinematic) {
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  if (description.motion == Motion::Kinematic || (dynamic && !description.canSleep)) {
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  state_->world->dynamics.addRigidBody(&body, static_cast<int>(description.layers),
                                       static_cast<int>(description.collidesWith));
}

Solver::Solid::~Solid() {
  // Whatever slept on this solid has to fall.
  btCollisionDispatcher& dispatcher = state_->world->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
    if (contact.getBody0() == state_->body.get()) contact.getBody1()->activate();
    if (contact.getBody1() == state_->body.get()) contact.getBody0()->activate();
  }
  state_->world->dynamics.removeRigidBody(state_->body.get());
}

void Solver::Solid::MoveTo(const Pose& pose) {
  btRigidBody& body = *state_->body;
  if (body.isKinematicObject()) {
    // Bullet works out a kinematic body's speed from where it last saw it.
    body.setWorldTransform(ToBullet(pose));
  } else {
    body.setCenterOfMassTransform(ToBullet(pose));
  }
  body.activate();
  state_->world->dynamics.updateSingleAabb(&body);
}

void Solver::Solid::Apply(const Drive& drive) {
  btRigidBody& body = *state_->body;
  body.setLinearFactor(ToBullet(drive.freeToMove));
  body.setAngularFactor(ToBullet(drive.freeToTurn));
  body.setLinearVelocity(ToBullet(drive.velocity * drive.freeToMove));
  body.setAngularVelocity(ToBullet(drive.angularVelocity * drive.freeToTurn));
  body.setGravity(ToBullet(drive.gravity));
  body.setDamping(Damping(drive.drag), Damping(drive.angularDrag));
  body.activate();
}

bool Solver::Solid::awake() const {
  return state_->body->isActive();
}

Pose Solver::Solid::pose() const {
  return FromBullet(state_->body->getWorldTransform());
}

Vec3 Solver::Solid::velocity() const {
  return FromBullet(state_->body->getLinearVelocity());
}

Vec3 Solver::Solid::angularVelocity() const {
  return FromBullet(state_->body->getAngularVelocity());
}

Solver::Solver() : world_(std::make_shared<World>()) {
  world_->broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&world_->filter);
  UseConvexContacts(world_->dispatcher);
  world_->dynamics.setForceUpdateAllAabbs(false);
  world_->dynamics.getSolverInfo().m_numIterations = kIterations;
  world_->dynamics.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

Solver::~Solver() = default;

void Solver::Step(float seconds) {
  world_->dynamics.stepSimulation(seconds, /*maxSubSteps=*/0);
}

std::vector<IdPair> Solver::Touching() const {
  std::vector<IdPair> pairs;
  for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& contact = *world_->dispatcher.getManifoldByIndexInternal(i);
    const auto* a = static_cast<const Solid::State*>(contact.getBody0()->getUserPointer());
    const auto* b = static_cast<const Solid::State*>(contact.getBody1()->getUserPointer());
    for (int j = 0; j < contact.getNumContacts(); ++j) {
      const btManifoldPoint& point = contact.getContactPoint(j);
      if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() <= 0) continue;
      const ColliderId idA = a->IdOfPart(point.m_index0);
      const ColliderId idB = b->IdOfPart(point.m_index1);
      pairs.push_back({std::min(idA, idB), std::max(idA, idB)});
      break;
    }
  }
  std::ranges::sort(pairs);
  return pairs;
}

}  // namespace dorvent::engine
