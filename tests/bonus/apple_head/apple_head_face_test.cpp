#include <gmock/gmock.h>

#include "bonus/apple_head/apple_head_facial_expression.h"
#include "bonus/apple_head/apple_head_model.h"
#include "bonus/apple_head/apple_head_triggers.h"
#include "core/config/remote_configuration.h"
#include "core/physics/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/animation/shape_channels.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/shared.h"
#include "gameplay/tags.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class FaceTest : public test::EngineTest {
 protected:
  FaceTest() {
    // The box is 10 deep and centred 5 ahead of the zone, so it spans z 0 to 10. The eye weights
    // expected at z 5 and 11 rest on this span.
    face.shockCollider = zone.Add<BoxCollider>(Vec3(3, 20, 10), Vec3(0, 0, 5));
    RunFrames();
  }

  std::string State() const { return std::string(face.animator->currentState().name); }

  std::vector<float> Weights() const {
    std::vector<float> weights;
    for (const auto& look : head.GetComponentsInChildren<LookAtConstraint>(Inactive::Include)) {
      weights.push_back(look->weight);
    }
    return weights;
  }

  /// A stand-in for the knife, which the head's areas know by its body's tag.
  Object& knife = []() -> Object& {
    Object& body = NewObject("Knife")
                       .SetTag(gameplay::tags::kPlayer)
                       .SetLayer(core::layer::kKnife)
                       .SetPosition({0, 3, -20});
    body.Add<SphereCollider>(0.3f);
    body.Add<RigidBody>().SetKinematic();
    return body;
  }();
  Object& zone = NewObject("Zone").SetPosition({0, 0, 0});
  Object& head = Instantiate(HeadTemplate(), Placement{{0, 0, 12}, {}, nullptr});
  AppleHeadFacialExpression& face = *head.GetComponentInChildren<AppleHeadFacialExpression>();
};

TEST_F(FaceTest, ASmileAfterAFrownIsIgnoredAndAFrownAfterASmileShows) {
  face.Smile();
  RunSeconds(0.3);
  EXPECT_EQ(State(), "Happy");
  face.Frown();
  RunSeconds(0.3);
  EXPECT_EQ(State(), "Sad");
  face.Smile();
  RunSeconds(0.3);
  EXPECT_EQ(State(), "Sad");
  // Both flags are set at once here, so they do not tell which face shows; the animator's state
  // does.
  EXPECT_TRUE(face.isSmiling);
  EXPECT_TRUE(face.isFrowning);
}

TEST_F(FaceTest, TheEyesFollowTheKnifeLessAsItComesAndLetGoAtTheHead) {
  face.StartTracking();
  RunFrames();
  EXPECT_EQ(face.player, Handle<Object>(knife));
  EXPECT_THAT(Weights(), testing::Each(1.0f)) << "before the zone";
  knife.SetPosition({0, 3, 5});
  RunFrames();
  // Halfway through the box the weight is halfway between 1 and 0.25: 1 - 0.5 * 0.75 = 0.625.
  EXPECT_THAT(Weights(), testing::Each(testing::FloatNear(0.625f, 1e-4)));
  const Quat turned = head.FindDescendant("EyeL")->localRotation();
  knife.SetPosition({0, 3, 11});
  RunFrames();
  EXPECT_THAT(Weights(), testing::Each(testing::FloatNear(0.25f, 0.05f)));
  RunSeconds(Remote().AppleheadConfig.EyesResetDuration + 0.1);
  EXPECT_THAT(Weights(), testing::Each(0.0f));
  EXPECT_GT(glm::length(turned - Quat()), 0.01f) << "the eyes had turned to the knife";
}

TEST_F(FaceTest, TheEyelidsShutAndOpenInABlinkAndTheFaceStarts) {
  face.StartTracking();
  float most = 0;
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    // The lids are open again by the last frame, so the peak is kept along the way; the final
    // weight alone could not show a blink.
    most = std::max(most, face.meshRenderer->weight(AppleHeadFacialExpression::kEyelids));
  }
  EXPECT_GT(most, 90);
  EXPECT_EQ(face.meshRenderer->weight(AppleHeadFacialExpression::kEyelids), 0);
  EXPECT_EQ(State(), "Shocked");
}

TEST_F(FaceTest, TheHeadTellsOfEachEntryAndTheAreasOnlyOfTheFirst) {
  int cuts = 0;
  face.headCutEvent.Add([&] { ++cuts; });
  int shocks = 0;
  Object& area = NewObject("Area").SetLayer(core::layer::kSensor).SetPosition({0, 0, 0});
  area.Add<BoxCollider>(Vec3(3, 20, 2)).SetTrigger();
  area.Add<AppleHeadShockTrigger>().triggerEnterEvent.Add([&] { ++shocks; });

  for (int pass = 0; pass < 2; ++pass) {
    // Each pass meets the area, 2 deep around z 0, at 0 and the head at 12. The jump from 20 back
    // to -5 leaves both, so the second pass enters anew.
    for (const float z : {-5.0f, 0.0f, 6.0f, 12.0f, 20.0f}) {
      knife.SetPosition({0, 2.9f, z});
      RunFrames(2);
    }
  }
  EXPECT_EQ(shocks, 1);
  EXPECT_EQ(cuts, 2);
}

}  // namespace
}  // namespace dorvent::bonus
