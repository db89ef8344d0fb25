/*
 * Simulates particles frame by frame and draws them as sprites or paper strips. Update moves and
 * ages the living, removes the expired and then spawns what the rate has earned, while Draw reads
 * the list without changing it. Positions are relative to the middle of the rectangle, so living
 * particles follow it when it moves.
 */
#include "engine/ui/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/ui/paint/pictures.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/paint/sketch.h"

namespace dorvent::engine::ui {

void ParticleEmitter::Clear() {
  particles_.clear();
  owed_ = 0;
}

void ParticleEmitter::Update() {
  const float delta = Time::UnscaledDelta();
  const float fall = gravity * gravityModifier * delta;
  for (Particle& particle : particles_) {
    particle.velocity.y -= fall;
    particle.position += particle.velocity * delta;
    particle.degrees += particle.spin * delta;
    particle.age += delta;
  }
  // Removal comes before spawning, so places freed under `most` can be filled in the same frame.
  std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= seconds; });
  if (!emitting) {
    // Particles already in the air live on, but a later start begins with no fraction saved up.
    owed_ = 0;
    return;
  }
  owed_ += std::max(rate, 0.0f) * delta;
  // At a rate of 30, a frame of 0.05 seconds earns 1.5: one particle now and 0.5 carried over. The
  // debt is paid even when `most` is reached, so no burst follows once there is room.
  for (; owed_ >= 1; owed_ -= 1) {
    if (std::ssize(particles_) < most) Spawn();
  }
}

void ParticleEmitter::Spawn() {
  Random& random = CosmeticRng();
  const Vec2 size = rect().size();
  const float heading = glm::radians(random.Range(-spread, spread));
  Particle particle;
  particle.position = {(random.Value() - 0.5f) * size.x, (random.Value() - 0.5f) * size.y};
  // A heading of 0 is straight up, hence sine for x and cosine for y.
  particle.velocity = Vec2(std::sin(heading), std::cos(heading)) * speed * random.Range(0.6f, 1.0f);
  particle.degrees = random.Range(0.0f, 360.0f);
  particle.spin = random.Range(-400.0f, 400.0f);
  particle.scale = random.Range(0.7f, 1.2f);
  particle.colorIndex = colors.empty() ? 0 : random.Range(0, static_cast<int>(colors.size()));
  particles_.push_back(particle);
}

void ParticleEmitter::Draw(Sketch& sketch, const Area& area) const {
  if (particles_.empty()) return;
  const Mat4 toClip = sketch.transform();
  for (const Particle& particle : particles_) {
    Color tint = colors.empty() ? color : color * colors[particle.colorIndex];
    // Full strength until the last quarter of the life: with 1.5 seconds, fading starts at 1.125.
    tint.a *= Clamp01((1 - particle.age / seconds) * 4);
    const Vec2 at = area.center() + particle.position;
    // Built from the saved transform, so turns do not add up from particle to particle.
    sketch.SetTransform(toClip * Compose({at, 0}, Euler(0, 0, particle.degrees), Vec3(1)));
    const float side = size * particle.scale;
    if (sprite) {
      DrawSprite(sketch, sprite, Area::Around({}, Vec2(side)), tint);
    } else {
      // The strip's height swings between 0.25 and 0.59 of its width as it turns, which looks like
      // tumbling.
      const float flutter = 0.42f + 0.17f * std::cos(particle.degrees * 0.05f);
      FillBox(sketch, {Area::Around({}, Vec2(1, flutter) * side), Vec4(size / 10)}, tint, tint);
    }
  }
  sketch.SetTransform(toClip);
}

void ParticleEmitter::CopyLookTo(Object& copy) const {
  // `emitting` and `gravityModifier` are not part of EmitterLook and are set separately.
  ParticleEmitter& twin = AddCopy<ParticleEmitter, EmitterLook>(copy, *this);
  twin.emitting = emitting;
  twin.gravityModifier = gravityModifier;
}

}  // namespace dorvent::engine::ui
