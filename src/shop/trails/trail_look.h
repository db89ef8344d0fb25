#pragma once

#include <vector>

#include "engine/render/particle_settings.h"
#include "engine/render/ribbon.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine {
class Json;
class Object;
}  // namespace dorvent::engine

namespace dorvent::shop {

/// What a knife leaves behind in flight. Nothing of it shows while the knife is at rest.
struct TrailLook {
  struct Ribbon {
    RibbonStyle style;
    float seconds = 0;
    float at = 0;         ///< Units up the blade from its pivot.
    bool sweeps = false;  ///< Its width lies along the blade, instead of facing the viewer.
  };

  struct Emitter {
    ParticleSettings settings;
    float at = 0;
  };

  /// From the "ribbons" and "particles" of a trail in assets/trails.json. Throws DataError.
  static TrailLook Read(const Json& trail);

  /// `root` must have the knife's pose.
  void Build(Object& root) const;
  /// A wide still of it along an arc, for a dark ground.
  ui::Sprite MakeIcon() const;

  /// Each is drawn over those before it, and all particles over all ribbons.
  std::vector<Ribbon> ribbons;
  std::vector<Emitter> emitters;
};

}  // namespace dorvent::shop
