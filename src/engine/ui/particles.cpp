/*
 * Draws confetti whose every pose is worked out afresh from a seed and the time since Play. Play
 * stores the two, Draw derives for each particle a seed, an age and a life from 0 to 1, and PoseOf
 * turns these into a place, size, turn and alpha. The same seed must give the same random draws in
 * every frame, or particles would jump about.
 */
#include "engine/ui/particles.h"

#include "engine/math/random.h"
#include "engine/ui/paint/pictures.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/paint/sketch.h"

namespace dorvent::engine::ui {
namespace {

using Motion = ParticlesLook::Motion;

struct Pose {
  Vec2 position;
  float scale = 1;
  float degrees = 0;
  float alpha = 1;
};

/// `life` runs from 0 to 1.
Pose PoseOf(Motion motion, const Area& area, float life, Random& random) {
  // These draws come in the same order whatever `life` is. A draw that depended on `life` would
  // shift the ones after it in the middle of a flight.
  const Vec2 anywhere = area.At({random.Value(), random.Value()});
  const float scale = random.Range(0.7f, 1.2f);
  const float degrees = random.Range(0.0f, 360.0f) + random.Range(-500.0f, 500.0f) * life;
  const float sway =
      std::sin(life * random.Range(6.0f, 12.0f) + anywhere.x) * area.size().x * 0.02f;
  const float fade = Clamp01((1 - life) * 5);
  switch (motion) {
    case Motion::Burst: {
      const Vec2 thrown = (random.InsideUnitCircle() + Vec2(0, 0.25f)) * area.size() * 0.55f;
      const float fall = life * life * area.size().y * random.Range(0.3f, 0.7f);
      // The throw slows sharply, with 89% of it done at a life of 0.2, while the fall grows with
      // the square of life. Every term is 0 at birth, so all start from the centre.
      const Vec2 offset = thrown * (1 - std::exp(-11 * life)) + Vec2(sway * life, -fall);
      return {area.center() + offset, scale, degrees, fade};
    }
    case Motion::Rain:
      return {{anywhere.x + sway, Lerp(area.max.y, area.min.y, life)},
              scale,
              degrees,
              fade * Clamp01(life * 12)};
    case Motion::Twinkle:
      // The size swells from 0 and back, so no fade is needed.
      return {anywhere, scale * std::sin(kPi * life), 60 * (life - 0.5f)};
  }
  return {};
}

}  // namespace

void Particles::Play() {
  startedAt_ = Time::Precise().unscaled;
  // A new seed makes each play look different.
  seed_ = CosmeticRng().Next();
}

bool Particles::IsPlaying() const {
  // A burst starts all at once. The other motions stagger their starts over one lifetime, so the
  // last of 40 starts at 0.975 and ends at 1.975 lifetimes.
  const float lifetimes = motion == Motion::Burst ? 1 : 2;
  return startedAt_ && (loops || Time::Precise().unscaled - *startedAt_ < seconds * lifetimes);
}

void Particles::Draw(Sketch& sketch, const Area& area) const {
  if (!IsPlaying()) return;
  const Mat4 toClip = sketch.transform();
  // The subtraction is done in double precision, before the result is narrowed.
  const auto lifetimes = static_cast<float>((Time::Precise().unscaled - *startedAt_) / seconds);
  Random seeds(seed_);
  for (int i = 0; i < count; ++i) {
    // Taken before any particle is skipped, so that particle i gets the same seed in every frame.
    const std::uint64_t seed = seeds.Next();
    const float age = lifetimes - (motion == Motion::Burst ? 0 : static_cast<float>(i) / count);
    // Not born yet, or finished with its single life.
    if (age < 0 || (age >= 1 && !loops)) continue;
    // The whole part of the age picks a new path for each loop: an age of 2.3 is the third path at
    // a life of 0.3.
    Random random(seed + FloorToInt(age));
    const float life = age - std::floor(age);
    const Pose pose = PoseOf(motion, area, life, random);

    Color tint = colors.empty() ? color : color * colors[i % colors.size()];
    tint.a *= pose.alpha;
    sketch.SetTransform(toClip * Compose({pose.position, 0}, Euler(0, 0, pose.degrees), Vec3(1)));
    if (sprite) {
      DrawSprite(sketch, sprite, Area::Around({}, Vec2(size * pose.scale)), tint);
    } else {
      // Adding `i` keeps the strips from fluttering in step.
      const float flutter = 0.42f + 0.17f * std::cos(life * seconds * 9 + i);
      const Area strip = Area::Around({}, Vec2(1, flutter) * size * pose.scale);
      FillBox(sketch, {strip, Vec4(size / 10)}, tint, tint);
    }
  }
}

void Particles::CopyLookTo(Object& copy) const {
  AddCopy<Particles, ParticlesLook>(copy, *this);
}

void Particles::OnEnable() {
  if (playsOnEnable) Play();
}

}  // namespace dorvent::engine::ui
