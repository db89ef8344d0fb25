#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Plays one of the pooled particle effects where its object is.
class ParticleWorker final : public Component {
 public:
  int selectedid = 0;  ///< The index of the pool.

  /// Nothing happens in a scene without an ObjectPooler.
  void PlayParticle();
};

}  // namespace dorvent::core
