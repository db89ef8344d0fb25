/*
 * Checks that channel weights from 0 to 100 move, turn and scale named parts below the face.
 * SetWeight poses the parts at once, so no test runs a frame. Each pose is worked out from the
 * rest pose and the current weights, so going back to 0 brings back the rest pose.
 */
#include "engine/animation/shape_channels.h"

#include "support/engine_test.h"

namespace dorvent {
namespace {

class ShapeChannelsTest : public test::EngineTest {
 protected:
  Object& face = NewObject("Face");
  Object& lid = face.AddChild("Model").AddChild("Lid").SetLocalPosition({0, 2, 0});
  Object& mouth = face.AddChild("Mouth").SetLocalScale(2);
  ShapeChannels& shapes = face.Add<ShapeChannels>();
};

TEST_F(ShapeChannelsTest, AWeightPosesItsPartsInProportionFromTheirRestPose) {
  const int shut =
      shapes.AddChannel({{.part = "Lid", .offset = {0, -1, 0}, .degrees = {90, 0, 0}}});
  const int smile = shapes.AddChannel({{.part = "Mouth", .scale = {2, 1, 1}}});
  EXPECT_EQ(shut, 0);
  EXPECT_EQ(smile, 1);

  // Half weight gives half of each change: y = 2 - 0.5 = 1.5 and 45 of the 90 degrees.
  shapes.SetWeight(shut, 50);
  EXPECT_NEAR(lid.localPosition().y, 1.5f, 1e-5);
  EXPECT_NEAR(lid.localEulerAngles().x, 45, 1e-3);
  EXPECT_EQ(mouth.localScale(), Vec3(2)) << "another channel's part stays at rest";

  shapes.SetWeight(smile, 100);
  // Scale multiplies the rest scale, so 2 * 2 = 4 at full weight.
  EXPECT_NEAR(mouth.localScale().x, 4, 1e-5);
  shapes.SetWeight(shut, 0);
  EXPECT_NEAR(lid.localPosition().y, 2, 1e-5);
  EXPECT_NEAR(glm::length(lid.localEulerAngles() - Vec3(0)), 0, 1e-3);
}

TEST_F(ShapeChannelsTest, WeightsAreClampedAndChannelsSharingAPartAddUp) {
  const int up = shapes.AddChannel({{.part = "Lid", .offset = {0, 1, 0}}});
  const int across = shapes.AddChannel({{.part = "Lid", .offset = {3, 0, 0}}});
  shapes.SetWeight(up, 250);
  shapes.SetWeight(across, -20);
  EXPECT_EQ(shapes.weight(up), 100);
  EXPECT_EQ(shapes.weight(across), 0);
  // Clamped to 100 and 0, the two weights lift the lid by one whole offset, from 2 to 3, and move
  // it sideways by none.
  EXPECT_NEAR(lid.localPosition().y, 3, 1e-5);
  shapes.SetWeight(across, 100);
  EXPECT_NEAR(lid.localPosition().x, 3, 1e-5);
  EXPECT_NEAR(lid.localPosition().y, 3, 1e-5);

  // Unknown channels and parts are no error.
  shapes.SetWeight(7, 100);
  EXPECT_EQ(shapes.weight(7), 0);
  // A channel whose part does not exist still gets an index, and its weight can be set without
  // effect.
  const int missing = shapes.AddChannel({{.part = "Brow", .offset = {0, 1, 0}}});
  shapes.SetWeight(missing, 100);
  EXPECT_NEAR(lid.localPosition().y, 3, 1e-5);
}

}  // namespace
}  // namespace dorvent
