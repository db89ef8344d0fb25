/*
 * Builds the stages' and effects' animations and particle bursts as plain values, from keyframes
 * written as time, value and ease. The functions keep no state; what ties them to other code is
 * names. Tracks find bones or child objects by name, and Avatar sets "happy", "sad", "Feed" and
 * "evolve" by the same strings, so a rename must be made on both sides. The stage's evolution and
 * its effect are separate controllers, which Avatar::Evolve triggers together and whose lengths
 * must suit its waits.
 */
#include "pets/manager/pet_animations.h"

#include "engine/math/math.h"

namespace dorvent::pets {

AnimatorController StageAnimations() {
  // In the looping clips a track with several keys ends on the value it began with, so the loop
  // closes without a jump. Arms and wings on opposite sides turn by opposite signs, which mirrors
  // them.
  const AnimationClip idle =
      AnimationClip(2.4f)
          .Loop()
          .Stretch("Pose", {{0, Vec3(1)},
                            {1.2f, Vec3(1.03f, 0.97f, 1.03f), Ease::InOutQuad},
                            {2.4f, Vec3(1), Ease::InOutQuad}})
          .Turn("Head", kForward, {{0, 0}, {1.2f, 4, Ease::InOutQuad}, {2.4f, 0, Ease::InOutQuad}})
          .Turn("Tail", kUp, {{0, -12}, {1.2f, 12, Ease::InOutQuad}, {2.4f, -12, Ease::InOutQuad}})
          .Turn("ArmL", kForward, {{0, 0}, {1.2f, -6, Ease::InOutQuad}, {2.4f, 0, Ease::InOutQuad}})
          .Turn("ArmR", kForward, {{0, 0}, {1.2f, 6, Ease::InOutQuad}, {2.4f, 0, Ease::InOutQuad}})
          .Turn("WingL", kForward, {{0, 0}, {1.2f, 8, Ease::InOutQuad}, {2.4f, 0, Ease::InOutQuad}})
          .Turn("WingR", kForward,
                {{0, 0}, {1.2f, -8, Ease::InOutQuad}, {2.4f, 0, Ease::InOutQuad}});
  // The hop peaks at 0.3 s and lands at 0.6 s. The squash starts at 0.55 s, just before the
  // landing, is deepest at 0.65 s and is gone at 0.8 s, when the loop starts again. Tail and wings
  // move twice in a loop, the arms once.
  const AnimationClip happy =
      AnimationClip(0.8f)
          .Loop()
          .Slide("Pose", kUp, {{0, 0}, {0.3f, 0.22f, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}})
          .Stretch("Pose", {{0.55f, Vec3(1)},
                            {0.65f, Vec3(1.1f, 0.88f, 1.1f), Ease::OutQuad},
                            {0.8f, Vec3(1), Ease::OutQuad}})
          .Turn("Head", kForward,
                {{0, -8}, {0.4f, 8, Ease::InOutQuad}, {0.8f, -8, Ease::InOutQuad}})
          .Turn("Tail", kUp,
                {{0, -28},
                 {0.2f, 28, Ease::InOutQuad},
                 {0.4f, -28, Ease::InOutQuad},
                 {0.6f, 28, Ease::InOutQuad},
                 {0.8f, -28, Ease::InOutQuad}})
          .Turn("ArmL", kForward,
                {{0, 0}, {0.4f, -70, Ease::InOutQuad}, {0.8f, 0, Ease::InOutQuad}})
          .Turn("ArmR", kForward, {{0, 0}, {0.4f, 70, Ease::InOutQuad}, {0.8f, 0, Ease::InOutQuad}})
          .Turn("WingL", kForward,
                {{0, 0},
                 {0.2f, -40, Ease::InOutQuad},
                 {0.4f, 0, Ease::InOutQuad},
                 {0.6f, -40, Ease::InOutQuad},
                 {0.8f, 0, Ease::InOutQuad}})
          .Turn("WingR", kForward,
                {{0, 0},
                 {0.2f, 40, Ease::InOutQuad},
                 {0.4f, 0, Ease::InOutQuad},
                 {0.6f, 40, Ease::InOutQuad},
                 {0.8f, 0, Ease::InOutQuad}});
  // The head has two tracks on different axes: it hangs between 12 and 18 degrees while it sways
  // by 6 to either side. Tail, arms and wings have a single key, which holds them drooping for the
  // whole clip.
  const AnimationClip sad =
      AnimationClip(3)
          .Loop()
          .Stretch("Pose", {{0, Vec3(1.02f, 0.95f, 1.02f)},
                            {1.5f, Vec3(1.04f, 0.92f, 1.04f), Ease::InOutQuad},
                            {3, Vec3(1.02f, 0.95f, 1.02f), Ease::InOutQuad}})
          .Turn("Head", kRight, {{0, 12}, {1.5f, 18, Ease::InOutQuad}, {3, 12, Ease::InOutQuad}})
          .Turn("Head", kForward, {{0, -6}, {1.5f, 6, Ease::InOutQuad}, {3, -6, Ease::InOutQuad}})
          .Turn("Tail", kRight, {{0, -25}})
          .Turn("ArmL", kForward, {{0, 12}})
          .Turn("ArmR", kForward, {{0, -12}})
          .Turn("WingL", kForward, {{0, 18}})
          .Turn("WingR", kForward, {{0, -18}});
  // Played once, with two bites at 0.12 s and 0.37 s. It ends at scale 1, so it leaves the stage
  // as it found it.
  const AnimationClip feed =
      AnimationClip(0.5f)
          .Stretch("Head", {{0, Vec3(1)},
                            {0.12f, Vec3(1.1f, 0.88f, 1.1f), Ease::OutQuad},
                            {0.25f, Vec3(1), Ease::InOutQuad},
                            {0.37f, Vec3(1.08f, 0.9f, 1.08f), Ease::OutQuad},
                            {0.5f, Vec3(1), Ease::InOutQuad}})
          .Scale("Pose", {{0, 1}, {0.15f, 1.05f, Ease::OutQuad}, {0.5f, 1, Ease::OutBounce}});
  // The turn is 1080 degrees, three whole rounds, so the stage ends facing the way it started.
  // Lift and size do not come back: at 3.75 s Avatar::Evolve stops waiting and shrinks the stage
  // away. A change of this length needs the same change in kBeforeShrinkSeconds.
  const AnimationClip evolve =
      AnimationClip(3.75f)
          .Turn("Pose", kUp, {{0, 0}, {3.75f, 1080, Ease::InQuad}})
          .Slide("Pose", kUp, {{0, 0}, {1, 0.3f, Ease::OutQuad}, {3.75f, 0.5f}})
          .Scale("Pose", {{0, 1}, {3.2f, 1.12f, Ease::InOutQuad}, {3.75f, 1.2f}});
  // Avatar::HandleAnimations sets "happy" and "sad" to opposite values, so the two switches do not
  // compete. "Feed" and "evolve" are fired as triggers on top of whichever mood is on.
  return AnimatorController()
      .State("idle", idle)
      .State("happy", happy)
      .State("sad", sad)
      .Switch("happy", "idle", "happy", 0.25f)
      .Switch("sad", "idle", "sad", 0.25f)
      .OneShot("Feed", feed)
      .OneShot("evolve", evolve, 0.2f);
}

ParticleSettings EatEffect(Color color) {
  ParticleSettings eat;
  eat.burst = 9;
  eat.duration = 0.6f;
  // The burst waits for a call to Play, as FlyFoodToPet makes when the food lands; enabling the
  // stage must not set it off.
  eat.playOnEnable = false;
  eat.radius = 0.08f;
  eat.direction = -kForward + kUp;
  eat.cone = 60;
  eat.speed = {1.2f, 2.4f};
  eat.lifetime = {0.35f, 0.6f};
  eat.gravity = 4;
  eat.look = ParticleLook::Heart;
  eat.size = {0.1f, 0.18f};
  eat.colors = {color, kWhite, Color::Hex(0xffd23f)};
  return eat;
}

ParticleSettings SpawnEffect(Color color) {
  ParticleSettings spawn;
  spawn.burst = 26;
  spawn.duration = 1;
  // Avatar::OnEnable plays the stage's spawn effect itself, so the burst does not start on its own
  // as well.
  spawn.playOnEnable = false;
  spawn.box = {0.9f, 0.2f, 0.9f};
  spawn.direction = kUp;
  spawn.cone = 35;
  spawn.speed = {0.8f, 2.2f};
  spawn.lifetime = {0.6f, 1.1f};
  spawn.drag = 0.6f;
  spawn.look = ParticleLook::Spark;
  spawn.size = {0.14f, 0.26f};
  spawn.colors = {kWhite, color, Color::Hex(0xffd23f)};
  return spawn;
}

AnimatorController CheerAnimations() {
  return AnimatorController()
      .State("Rest", AnimationClip(0.1f).Scale("", {{0, 0}}))
      .State(std::string(kCheerState),
             AnimationClip(1.4f)
                 .Scale("", {{0, 0},
                             {0.25f, 1.15f, Ease::OutBack},
                             {0.4f, 1},
                             {1.1f, 1},
                             {1.4f, 0, Ease::InQuad}})
                 .Turn("", kForward, {{0, -8}, {0.25f, 6, Ease::OutQuad}, {1.4f, 0}}))
      .Connect({.from = std::string(kCheerState), .to = "Rest", .atEnd = true});
}

AnimatorController EvolvingAnimations() {
  return AnimatorController()
      .State("Off", AnimationClip(0.1f).Scale("Rays", {{0, 0}}).Scale("Glow", {{0, 0}}))
      .State("evolve",
             AnimationClip(4.2f)
                 .Scale("Rays", {{0, 0}, {0.8f, 1, Ease::OutQuad}, {3.6f, 1.25f}, {4.2f, 0}})
                 .Scale("Glow", {{0, 0},
                                 {0.5f, 0.8f, Ease::OutQuad},
                                 {1.2f, 0.65f},
                                 {3.5f, 1.3f, Ease::InQuad},
                                 {3.8f, 1.8f},
                                 {4.2f, 0}}))
      .Connect({.from = "Off", .to = "evolve", .trigger = "evolve"})
      .Connect({.from = "evolve", .to = "Off", .atEnd = true});
}
}  // namespace dorvent::pets
