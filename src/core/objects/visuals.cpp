/*
 * Measures what objects show and switches particle emission. The bounds functions differ in when
 * the object's own position counts: never, only if nothing is shown, or in every case.
 */
#include "core/objects/visuals.h"

#include "engine/render/particle_system.h"
#include "engine/render/visual.h"

namespace dorvent::core {

std::optional<Bounds> GameObjects::CalculateBounds(const Object& object) {
  const Bounds bounds = VisualBounds(object);
  return bounds.empty() ? std::nullopt : std::optional(bounds);
}

Bounds Utility::GetMaxBoundsOmniKnowing(const Object& object) {
  return CalculateBounds(object).value_or(Bounds{object.position(), object.position()});
}

Bounds BoundsCalculator::GetMaxBounds(const Object& object) {
  Bounds bounds = VisualBounds(object);
  // Bounds from x = 2 to 4 grow to 0 to 4 for an object at x = 0.
  bounds.Include(object.position());
  return bounds;
}

void ParticleSystems::ToggleEmissionRecursive(ParticleSystem& particles, bool enabled) {
  const Object& root = particles.object();
  for (const auto& system : root.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    system->emitting = enabled;
  }
}

}  // namespace dorvent::core
