/*
 * Runs a fountain of particles on simulated time and checks how many live and how the oldest one
 * moves. The settings are round numbers, so that counts follow from births per second and ages,
 * and paths from plain constant acceleration. Each step goes on from the particles the step before
 * left, so the durations within a test add up.
 */
#include "engine/ui/kit.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

// The emitter is built on the screen, which must therefore be declared before it; both exist by
// the time the constructor's body sets the values.
class UiParticleEmitter : public test::EngineTest {
 protected:
  UiParticleEmitter() {
    emitter->rate = 60;
    emitter->seconds = 1;
    emitter->speed = 1000;
    emitter->spread = 0;
    emitter->gravity = 2000;
  }

  ui::CanvasWidget screen = ui::ScreenCanvas("Screen");
  ui::Widget<ui::ParticleEmitter> emitter =
      ui::Fountain(ui::Node(screen, "Source").Centered({0, 0}));

  int Count() const { return static_cast<int>(emitter->particles().size()); }
  /// Of the oldest particle, which was born first.
  float OldestHeight() const { return emitter->particles().front().position.y; }
};

TEST_F(UiParticleEmitter, EmitsOnlyWhileOnAndLetsTheRestLiveOutTheirLives) {
  RunSeconds(0.5);
  EXPECT_EQ(Count(), 0) << "it starts switched off";

  emitter->emitting = true;
  RunSeconds(0.5);
  // 60 a second for half a second. The leeway of one is for where the frames fall.
  EXPECT_NEAR(Count(), 30, 1);

  emitter->emitting = false;
  RunSeconds(0.25);
  EXPECT_NEAR(Count(), 30, 1) << "switching it off takes none away";
  RunSeconds(0.5);
  // 1.25 seconds after the start, whatever was born in the first 0.25 has passed its one second:
  // 30 - 15 = 15.
  EXPECT_NEAR(Count(), 15, 2) << "those born in its first quarter of a second have died";
  RunSeconds(0.3);
  // At 1.55 seconds even the last particle, born at about 0.5, is over a second old.
  EXPECT_EQ(Count(), 0);

  emitter->emitting = true;
  // Half a second would otherwise bring about 30.
  emitter->most = 10;
  RunSeconds(0.5);
  EXPECT_EQ(Count(), 10);
  emitter.object().SetActive(false);
  emitter.object().SetActive(true);
  EXPECT_EQ(Count(), 0) << "hiding it clears it";
}

TEST_F(UiParticleEmitter, TheGravityModifierBendsThePathsOfTheLivingFromWhenItIsSet) {
  emitter->gravityModifier = 0;
  emitter->emitting = true;
  // Long enough for a single birth, so front() is the same particle throughout the test. The
  // assertion on the count also keeps front() from being called on an empty list.
  RunFrames();
  emitter->emitting = false;
  ASSERT_EQ(Count(), 1);
  const float speed = emitter->particles().front().velocity.y;
  EXPECT_GT(speed, 500) << "thrown straight up";

  RunSeconds(0.25);
  EXPECT_NEAR(emitter->particles().front().velocity.y, speed, 0.01f) << "without gravity";
  const float risen = OldestHeight();

  // Set while the particle is in flight: its speed changes from here on, and the height it has
  // gained stays.
  emitter->gravityModifier = 0.5f;
  RunSeconds(0.25);
  // Half of 2000 for a quarter of a second slows it by 250, and costs it about 31 of its rise.
  EXPECT_NEAR(emitter->particles().front().velocity.y, speed - 250, 1);
  EXPECT_NEAR(OldestHeight() - risen, speed * 0.25f - 31.25f, 6);
}

}  // namespace
}  // namespace dorvent
