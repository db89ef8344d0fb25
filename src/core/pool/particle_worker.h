#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Plays one of the pooled particle effects where its object is.
class ParticleWorker final : public Component {
 public:
  int selectedid = 0;  ///< The index of the pool.
  Vec3 offset;         ///< Where it plays, in the object's space.
  /// The colours of its particles, so that one pool serves every fruit. None leaves them as they
  /// are.
  std::vector<Color> colors;

  /// Nothing happens in a scene without an ObjectPooler.
  void PlayParticle();
};

}  // namespace dorvent::core
