/*
 * Checks two ways of waking objects: a trigger volume that activates the chunks it touches, and a
 * list whose objects are enabled one after another. Both work over time, so the cases run frames
 * or seconds and then look at what is active.
 */
#include "core/activation/activatable.h"
#include "core/activation/multi_enabler.h"
#include "core/activation/object_activator_handler.h"
#include "core/features/game_ab_tests.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using ActivationTest = test::EngineTest;

Object& TargetInChunkAt(float z) {
  Object& chunk = NewObject("Chunk").SetPosition({0, 0, z});
  chunk.Add<BoxCollider>().SetTrigger();
  chunk.Add<ActivateDeactivateMe>();
  return chunk.AddChild("Target");
}

TEST_F(ActivationTest, TheCutProgressionWakesTheWholeCourseOnceAndThenOnlyWhatIsNear) {
  ABTests().UseCutPercentageProgressionUnlock.ActivateThisTest();
  const Object& near = TargetInChunkAt(5);
  const Object& far = TargetInChunkAt(300);
  Object& volume = NewObject("Activator");
  volume.Add<RigidBody>().SetKinematic();
  // From the origin the volume touches the chunk at z = 5 but not the one at 300; moved to 295, it
  // is the other way round.
  volume.Add<BoxCollider>(Vec3(20)).SetTrigger();
  volume.Add<ObjectActivatorHandler>();

  RunFrames(3);
  EXPECT_TRUE(far.active());
  RunSeconds(3.1);
  EXPECT_TRUE(near.active());
  EXPECT_FALSE(far.active());

  volume.SetPosition({0, 0, 295});
  RunFrames(2);
  EXPECT_FALSE(near.active());
  EXPECT_TRUE(far.active());
}

TEST_F(ActivationTest, AMultiEnablerStartsOverEachTimeItIsEnabled) {
  Object& first = NewObject("First");
  Object& second = NewObject("Second");
  // Built inactive, so that the list is filled before the enabler first runs.
  MultiEnabler& enabler = NewObject("Enabler").SetActive(false).Add<MultiEnabler>();
  // The delays add up: the second object comes at 0.5 + 1 = 1.5 s, so it is still off after 1.2 s.
  enabler.gameObjectsToEnableList = {{first, 0.5f}, {second, 1}};
  enabler.object().SetActive(true);
  RunSeconds(1.2);
  EXPECT_TRUE(first.active());
  EXPECT_FALSE(second.active());

  enabler.SetEnabled(false);
  enabler.SetEnabled(true);
  RunSeconds(0.4);
  EXPECT_FALSE(first.active() || second.active());
  RunSeconds(1.2);
  EXPECT_TRUE(first.active() && second.active());
}

}  // namespace
}  // namespace dorvent::core
