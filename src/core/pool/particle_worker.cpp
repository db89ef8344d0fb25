/*
 * Borrows an effect from the object pool, places and turns it with this object, switches it on and
 * emits a burst of ten particles.
 */
#include "core/pool/particle_worker.h"

#include "core/pool/object_pooler.h"
#include "engine/render/particle_system.h"

namespace dorvent::core {

void ParticleWorker::PlayParticle() {
  constexpr int kParticles = 10;
  const Handle<ObjectPooler> pooler = ObjectPooler::aIns();
  if (!pooler) return;
  Object& effect = pooler->GetObjectFromPool(selectedid);
  // The offset goes through LocalToWorld, so it follows the object's rotation.
  effect.SetRotation(object().rotation()).SetPosition(object().LocalToWorld(offset));
  ParticleSystem& particles = *effect.SetActive(true).GetComponent<ParticleSystem>();
  if (!colors.empty()) particles.settings.colors = colors;
  particles.Emit(kParticles);
}

}  // namespace dorvent::core
