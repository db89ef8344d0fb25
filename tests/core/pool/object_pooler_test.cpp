/*
 * Checks that a pool hands out its copies in rotation and that a worker plays one at its own
 * position. The copies are children of the pool's object in pool order, so sibling indexes show
 * which copy was given.
 */
#include "core/pool/object_pooler.h"

#include "core/pool/particle_worker.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using ObjectPoolerTest = test::EngineTest;

Template Effect(std::string name) {
  return {std::move(name), [](Object& root) { root.Add<ParticleSystem>(); }};
}

TEST_F(ObjectPoolerTest, HandsOutCopiesInTurnAndAWorkerPlaysThemWhereItIs) {
  Object& holder = NewObject("Pools");
  ObjectPooler& pooler = holder.Add<ObjectPooler>();
  pooler.gameParticles.particles = {Effect("Sparks"), Effect("Juice"), Effect("Sparks")};
  RunFrames();
  // Ten copies for each distinct name; the second "Sparks" adds no pool.
  ASSERT_EQ(holder.childCount(), 20);
  // There is no pool 7, and the first one serves instead. It starts with copy 1: request 10 gets
  // copy 0, request 11 copy 1 again.
  for (int request = 1; request <= 11; ++request) {
    const Object& copy = pooler.GetObjectFromPool(7);
    EXPECT_EQ(copy.siblingIndex(), request % 10);
    EXPECT_FALSE(copy.active());
  }

  ParticleWorker& worker = NewObject("Melon").SetPosition({1, 2, 3}).Add<ParticleWorker>();
  worker.selectedid = 1;
  worker.PlayParticle();
  // Pool 1 holds children 10 to 19, and its first hand-out is likewise its second copy.
  const Object& played = holder.child(11);
  EXPECT_TRUE(played.active());
  EXPECT_EQ(played.position(), Vec3(1, 2, 3));
  EXPECT_EQ(played.GetComponent<ParticleSystem>()->particleCount(), 10);
}

}  // namespace
}  // namespace dorvent::core
