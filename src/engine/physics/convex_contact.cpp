#include "engine/physics/convex_contact.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace dorvent::engine {
namespace {

/// Closer cores than this have no direction between them, and are measured as overlapping.
constexpr btScalar kTouchingCores = 1e-4f;

/// Each step adds the nearest point of the two to a contact that keeps up to four points over
/// steps, and drops those that the solids have moved away from. A part of a compound solid adds to
/// the contact of the whole, which the compound keeps.
class ConvexContact final : public btActivatingCollisionAlgorithm {
 public:
  ConvexContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                const btCollisionObjectWrapper* b)
      : btActivatingCollisionAlgorithm(info, a, b), contact_(info.m_manifold) {}

  ConvexContact(const ConvexContact&) = delete;
  ConvexContact& operator=(const ConvexContact&) = delete;

  ~ConvexContact() override {
    if (ownsContact_) m_dispatcher->releaseManifold(contact_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& /*info*/, btManifoldResult* result) override {
    if (!contact_) {
      contact_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
      ownsContact_ = true;
    }
    result->setPersistentManifold(contact_);
    const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    // The search starts from the direction between the two, in the frame of the first.
    const btVector3 guess = (poseA.getOrigin() - poseB.getOrigin()) * poseA.getBasis();

    // The normal found is in the first solid's frame, and points from the second to the first.
    btGjkEpaSolver2::sResults nearest;
    if (btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, guess, nearest) &&
        nearest.distance > kTouchingCores) {
      const btScalar marginB = shapeB->getMargin();
      const btScalar gap = nearest.distance - shapeA->getMargin() - marginB;
      if (gap < contact_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
        const btVector3 normal = poseA.getBasis() * nearest.normal;
        result->addContactPoint(normal, nearest.witnesses[1] + normal * marginB, gap);
      }
    } else if (btGjkEpaSolver2::Penetration(shapeA, poseA, shapeB, poseB, guess, nearest)) {
      result->addContactPoint(poseA.getBasis() * nearest.normal, nearest.witnesses[1],
                              nearest.distance);
    }
    if (ownsContact_) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject* /*a*/, btCollisionObject* /*b*/,
                                 const btDispatcherInfo& /*info*/,
                                 btManifoldResult* /*result*/) override {
    return 1;  // Steps are not swept.
  }

  void getAllContactManifolds(btManifoldArray& contacts) override {
    if (ownsContact_) contacts.push_back(contact_);
  }

 private:
  btPersistentManifold* contact_;
  bool ownsContact_ = false;
};

struct ConvexContactMaker final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ConvexContact));
    return new (memory) ConvexContact(info, a, b);
  }
};

}  // namespace

void UseConvexContacts(btCollisionDispatcher& dispatcher) {
  // It keeps nothing, so every world can share it.
  static ConvexContactMaker maker;
  for (const int other : {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                          CONVEX_HULL_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, other, &maker);
    dispatcher.registerCollisionCreateFunc(other, CONVEX_HULL_SHAPE_PROXYTYPE, &maker);
  }
}

}  // namespace dorvent::engine
