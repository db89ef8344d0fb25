/*
 * Gives an object one pooler that holds a particle template for each kind of debris. Callers
 * choose an effect by number, so the order of the list is a contract with the Debris enum. A
 * setting that an entry leaves out keeps its default from ParticleSettings.
 */
#include "gameplay/cutting/debris.h"

#include "core/pool/object_pooler.h"
#include "engine/render/particle_system.h"

namespace dorvent::gameplay {
namespace {

// The builder holds its own copy of the settings, since it can run long after this call has
// returned. Clearing playOnEnable here, for every effect alike, means that enabling a pooled
// instance does not by itself set it off.
Template Effect(std::string name, ParticleSettings settings) {
  settings.playOnEnable = false;
  return {std::move(name), [settings](Object& root) { root.Add<ParticleSystem>(settings); }};
}

}  // namespace

void AddDebrisPool(Object& object) {
  // SpawnTarget stores the enum's value as the worker's selected id: Chips is 1, so its template
  // must be the second. Inserting or moving an entry here without the same change to the enum
  // would make targets throw the wrong debris.
  object.Add<core::ObjectPooler>().gameParticles.particles = {
      Effect("Juice", {.radius = 0.9f,
                       .cone = 75,
                       .speed = {7, 13},
                       .lifetime = {0.55f, 0.85f},
                       .gravity = 26,
                       .look = ParticleLook::Droplet,
                       .size = {0.22f, 0.46f}}),
      Effect("Chips", {.box = {0.4f, 0.2f, 1.2f},
                       .cone = 100,
                       .speed = {4, 9},
                       .lifetime = {0.45f, 0.7f},
                       .gravity = 24,
                       .spin = {-700, 700},
                       .look = ParticleLook::Chip,
                       .size = {0.14f, 0.3f}}),
      Effect("Crumbs", {.radius = 0.6f,
                        .cone = 85,
                        .speed = {4, 8},
                        .gravity = 22,
                        .spin = {-400, 400},
                        .look = ParticleLook::Chip,
                        .size = {0.12f, 0.24f}}),
      Effect("Sparkles", {.radius = 0.6f,
                          .speed = {4, 9},
                          .lifetime = {0.4f, 0.7f},
                          .gravity = 4,
                          .drag = 3,
                          .spin = {-120, 120},
                          .look = ParticleLook::Spark,
                          .size = {0.5f, 0.95f}}),
      Effect("Dust", {.radius = 0.25f,
                      .speed = {2, 4},
                      .lifetime = {0.25f, 0.4f},
                      .gravity = -3,
                      .drag = 4,
                      .look = ParticleLook::Puff,
                      .size = {0.35f, 0.6f}}),
  };
}

}  // namespace dorvent::gameplay
