/*
 * Places virtual cameras in a scene, runs frames and checks where the real camera ends up and what
 * it shows. The live shot drives the camera: a shot with a target frames it and trails behind by
 * its damping, and a change of live shot is blended over about a second. Positions on screen are
 * compared as fractions of the picture, so most limits below do not depend on its size. Snap makes
 * a shot skip its lag or blend, which is how tests get a known starting point.
 */
#include "engine/render/camera.h"

#include "engine/render/virtual_camera.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

class CameraTest : public test::EngineTest {
 protected:
  VirtualCamera& AddShot(Vec3 position, Vec3 angles = {20, -35, 0}) {
    return NewObject("Shot").SetPosition(position).SetRotation(Euler(angles)).Add<VirtualCamera>();
  }

  VirtualCamera& AddFollower() {
    VirtualCamera& shot = AddShot({});
    shot.follow = target;
    // The height here is counted from the top of the screen, while the viewport counts from the
    // bottom, so 0.6 becomes 0.4 in TargetLag.
    shot.framing.screen = {0.4f, 0.6f};
    return shot;
  }

  /// In fractions of the screen, from where a follower holds it.
  Vec2 TargetLag() const {
    return Vec2(camera.WorldToViewport(target.position())) - Vec2(0.4f, 0.4f);
  }

  Camera& camera = NewObject("Camera").Add<Camera>();
  Object& target = NewObject("Target").SetPosition({0, -2000, 30});
};

TEST_F(CameraTest, ConversionsAgreeWithTheProjectionAndUndoEachOther) {
  Screen::SetWindowSize({1600, 800});
  camera.object().SetPosition({5, 8, -3}).SetRotation(Euler(20, -35, 10));
  const Vec3 point{-2, 3, 9};

  const Vec4 clip = camera.viewpoint().ViewProjection(Screen::Aspect()) * Vec4(point, 1);
  const Vec3 onScreen = camera.WorldToScreen(point);
  // Clip coordinates run from -1 to 1, so (300, 400) is half of a picture of 600 by 800: in this
  // window of 1600 by 800 the picture does not fill the width.
  EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.0f) * Vec2(300, 400)), 0.01f);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 0.001f);
  const float distance = glm::distance(point, camera.object().position());
  // AlongRay wants the straight distance from the camera, whereas the z of a screen point, used by
  // ScreenToWorld, is a depth along the view.
  EXPECT_LT(glm::distance(camera.AlongRay(onScreen, distance), point), 0.001f);
  EXPECT_LT(camera.WorldToScreen({20, 10, -30}).z, 0);
}

TEST_F(CameraTest, FollowerStartsFramedLagsBehindAndCatchesUpAtAnyFrameRate) {
  VirtualCamera& shot = AddFollower();
  std::vector<float> lags;
  for (const int rate : {30, 140}) {
    framesPerSecond = rate;
    shot.Snap();
    RunFrames();
    EXPECT_LT(glm::length(TargetLag()), 0.001f);
    EXPECT_NEAR(camera.WorldToViewport(target.position()).z, shot.framing.distance, 0.01f);

    // The target jumps at once, so the lag after 0.2 s shows only how the follower closes in: over
    // 6 frames at the first rate and 28 at the second, with the same result.
    target.SetPosition(target.position() + shot.object().up() * 2.0f);
    RunSeconds(0.2);
    lags.push_back(TargetLag().y);
    RunSeconds(2);
    EXPECT_LT(glm::length(TargetLag()), 0.001f);
  }
  EXPECT_GT(lags[0], 0.03f);
  EXPECT_NEAR(lags[0], lags[1], 0.001f);
}

TEST_F(CameraTest, FollowerKeepsAFallingTargetOnScreenAndIsRigidWithoutDamping) {
  VirtualCamera& shot = AddFollower();
  // No damping sideways and a heavy one for height and depth: x must stay almost fixed, while y
  // may trail, but by less than 0.3, which keeps the target within the picture.
  shot.framing.damping = {0, 5, 5};
  for (int frame = 0; frame < 60; ++frame) {
    target.SetPosition(target.position() + Vec3(0, -2, 0.3f));
    RunFrames();
    EXPECT_LT(std::abs(TargetLag().y), 0.3f);
    EXPECT_LT(std::abs(TargetLag().x), 0.03f);
  }
}

TEST_F(CameraTest, AFollowerSeesAsFarToTheSidesOnANarrowerScreen) {
  VirtualCamera& shot = AddFollower();
  shot.narrowestAspect = 0.5625f;
  // How far across the screen a point beside the target is, from the target.
  const auto sideSeenAt = [&](IVec2 window) {
    Screen::SetWindowSize(window);
    shot.Snap();
    RunFrames();
    EXPECT_LT(glm::length(TargetLag()), 0.001f) << window.x;
    const Vec3 side = target.position() + shot.object().right() * 3.0f;
    return camera.WorldToViewport(side).x - 0.4f;
  };
  const float nineBySixteen = sideSeenAt({540, 960});
  // 1080 by 2400 is an aspect of 0.45, below the narrowest of 0.5625, so the field of view has to
  // widen to keep the same sides. The check after it reads the shot as this call left it.
  EXPECT_NEAR(sideSeenAt({1080, 2400}), nineBySixteen, 0.001f);
  EXPECT_GT(shot.ShownFieldOfView(), shot.fieldOfView + 5);
  // A wider screen keeps the field of view, and sees more of the sides.
  EXPECT_LT(sideSeenAt({768, 1024}), nineBySixteen - 0.05f);
  EXPECT_EQ(shot.ShownFieldOfView(), shot.fieldOfView);
}

TEST_F(CameraTest, BlendMovesSmoothlyAndEndsExactlyOnTheNewShotEvenWhileItShakes) {
  AddFollower();
  RunFrames();
  VirtualCamera& end = AddShot({3.3f, -1987.7f, 41.9f}, {5, 10, 0});
  end.noise.amplitude = 5;

  // Slightly more than the second a blend takes, so the last frames are on the new shot itself.
  for (int frame = 0; frame < 62; ++frame) {
    const Vec3 before = camera.object().position();
    RunFrames();
    EXPECT_LT(glm::distance(camera.object().position(), before), 0.8f);
    if (frame == 30) EXPECT_GT(glm::distance(before, end.object().position()), 5);
  }
  EXPECT_EQ(camera.object().position(), end.object().position());
  // The shake turns the camera without shifting it, which is why the position can match exactly
  // and the rotation cannot.
  EXPECT_NE(camera.object().rotation(), end.object().rotation());
}

TEST_F(CameraTest, PriorityThenRecencyChoosesTheShotAndAnInterruptedBlendDoesNotJump) {
  VirtualCamera& first = AddShot({0, 0, 0});
  VirtualCamera& second = AddShot({10, 0, 0});
  RunFrames();
  EXPECT_EQ(VirtualCamera::Live(), &second);
  // Switching it off and on makes the first shot the most recent of two with equal priority.
  first.object().SetActive(false).SetActive(true);
  RunSeconds(0.5);
  EXPECT_EQ(VirtualCamera::Live(), &first);
  EXPECT_NEAR(camera.object().position().x, 5, 0.1f);

  second.priority = 1;
  RunFrames();
  EXPECT_EQ(VirtualCamera::Live(), &second);
  // The new blend starts from where the interrupted one had brought the camera, not from either
  // shot.
  EXPECT_NEAR(camera.object().position().x, 5, 0.1f);

  second.object().DestroyNow();
  // Without this the camera would blend back from about 5 instead of being at the first shot in
  // the next frame.
  first.Snap();
  RunFrames();
  EXPECT_EQ(camera.object().position(), Vec3());
}

}  // namespace
}  // namespace dorvent
