#include "engine/animation/look_at_constraint.h"

#include "support/engine_test.h"

namespace dorvent {
namespace {

class LookAtTest : public test::EngineTest {
 protected:
  /// Where the eye's aim axis points now, in the world.
  Vec3 aim() const { return eye.rotation() * constraint.aimAxis; }

  // The head is turned, so that the eye's rest aim is -Z in the world although its own is +Z.
  Object& head = NewObject("Head").SetPosition({0, 1, 0}).SetRotation(Euler(0, 180, 0));
  Object& eye = head.AddChild("Eye").SetLocalPosition({0, 1, 0});
  LookAtConstraint& constraint = eye.Add<LookAtConstraint>();
  Object& knife = NewObject("Knife").SetPosition({4, 2, -4});
  Object& apple = NewObject("Apple").SetPosition({0, 6, 0});
};

TEST_F(LookAtTest, AimsAtTheWeightedMeanOfItsSourcesBlendedByItsWeight) {
  constraint.AddSource(knife, 1);
  RunFrames();
  EXPECT_NEAR(glm::length(aim() - Vec3(0, 0, -1)), 0, 1e-4) << "inactive, it stays at rest";

  constraint.SetActive(true);
  RunFrames();
  EXPECT_NEAR(glm::length(aim() - Normalized(Vec3(4, 0, -4))), 0, 1e-4);

  knife.SetPosition({-4, 2, -4});
  RunFrames();
  EXPECT_NEAR(glm::length(aim() - Normalized(Vec3(-4, 0, -4))), 0, 1e-4) << "it follows";

  // Half way between rest (-Z) and the source (-X): 22.5 degrees from rest.
  knife.SetPosition({-4, 2, 0});
  constraint.weight = 0.5f;
  RunFrames();
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(aim(), Vec3(0, 0, -1)))), 45, 1e-2);

  // Two sources, the second three times the first: a quarter of the way from one to the other.
  constraint.weight = 1;
  knife.SetPosition({-4, 2, -4});
  constraint.AddSource(apple, 3);
  constraint.AddSource(knife, 5);
  ASSERT_EQ(constraint.sources.size(), 2u) << "a source added again is not doubled";
  RunFrames();
  EXPECT_NEAR(glm::length(aim() - Normalized(Vec3(-1, 3, -1))), 0, 1e-4);
}

TEST_F(LookAtTest, WithNoWeightOrNoLiveSourceItReturnsToRest) {
  constraint.AddSource(knife, 1);
  constraint.SetActive(true);
  RunFrames();
  constraint.weight = 0;
  RunFrames();
  EXPECT_NEAR(glm::length(aim() - Vec3(0, 0, -1)), 0, 1e-4);

  constraint.weight = 1;
  knife.Destroy();
  RunFrames(2);
  EXPECT_NEAR(glm::length(aim() - Vec3(0, 0, -1)), 0, 1e-4);
}

}  // namespace
}  // namespace dorvent
