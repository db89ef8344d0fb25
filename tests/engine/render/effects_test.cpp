#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

class EffectsTest : public test::EngineTest {
 protected:
  static Bounds Drawn(const Visual& visual) {
    DrawList list({.position = {0, 0, -50}}, 1);
    visual.AddTo(list);
    Bounds bounds;
    for (const EffectVertex& vertex : list.effectVertices)
      bounds.Include(vertex.position);
    return bounds;
  }

  Object& emitter = NewObject("Emitter");
};

TEST_F(EffectsTest, RoundsGiveTheirBurstsAndRatesUpToTheLimit) {
  struct Case {
    ParticleSettings settings;
    int afterTwoAndAHalfSeconds;
  };
  const Case cases[] = {
      {{.burst = 7}, 7},
      {{.burst = 7, .looping = true}, 21},
      {{.rate = 20}, 20},
      {{.rate = 20, .looping = true}, 50},
      {{.ratePerUnit = 2, .looping = true}, 30},
      {{.rate = 1e30f, .looping = true, .maxParticles = 40}, 40},
      {{.burst = 7, .playOnEnable = false}, 0},
  };
  for (Case one : cases) {
    one.settings.lifetime = 10;
    const auto& system = emitter.Add<ParticleSystem>(one.settings);
    for (int frame = 0; frame < 150; ++frame) {
      emitter.SetPosition(emitter.position() + Vec3(0.1f, 0, 0));
      RunFrames();
    }
    EXPECT_NEAR(system.particleCount(), one.afterTwoAndAHalfSeconds, 1);
  }
}

TEST_F(EffectsTest, PooledBurstStartsWhereItIsPutAndOnlyLocalParticlesFollow) {
  ParticleSettings settings{.burst = 5, .speed = 0, .size = 0.01f};
  auto& left = emitter.SetActive(false).Add<ParticleSystem>(settings);
  settings.localSpace = true;
  auto& carried = emitter.Add<ParticleSystem>(settings);

  emitter.SetActive(true).SetPosition({4, 0, 0});
  RunFrames();
  emitter.SetPosition({9, 0, 0});
  RunFrames();
  EXPECT_NEAR(Drawn(left).center().x, 4, 0.01f);
  EXPECT_NEAR(Drawn(carried).center().x, 9, 0.01f);
}

TEST_F(EffectsTest, StopReachesChildrenLetsParticlesLiveAndLeavesTheRulesAlone) {
  const ParticleSettings settings{.rate = 60, .looping = true, .lifetime = 0.5f};
  auto& parent = emitter.Add<ParticleSystem>(settings);
  const auto& child = emitter.AddChild("Child").Add<ParticleSystem>(settings);
  Random rules = Rng();
  RunSeconds(1);
  parent.Stop();
  RunSeconds(0.25);
  EXPECT_NEAR(child.particleCount(), 15, 2);
  RunSeconds(0.3);
  EXPECT_FALSE(child.playing());
  EXPECT_EQ(Rng().Next(), rules.Next());
}

TEST_F(EffectsTest, TrailIsAsLongAsTheWayOfItsLastSecondsAndShrinksToNothingAtRest) {
  auto& trail = emitter.Add<Trail>();
  trail.seconds = 0.31f;
  RunSeconds(1);
  for (int frame = 0; frame < 60; ++frame) {
    emitter.SetPosition(emitter.position() + Vec3(10.0f / 60, 0, 0));
    RunFrames();
  }
  EXPECT_NEAR(Drawn(trail).max.x, 10, 0.02f);
  EXPECT_NEAR(Drawn(trail).size().x, 3.1f, 0.02f);
  EXPECT_NEAR(Drawn(trail).size().y, trail.style.width, 0.01f);
  RunSeconds(0.35);
  EXPECT_TRUE(Drawn(trail).empty());
}

}  // namespace
}  // namespace dorvent
