#pragma once

#include "engine/render/particle_settings.h"

namespace dorvent::engine {

/// The shapes of the built-in looks, made when particles are first drawn: `Shared<ParticleArt>()`.
class ParticleArt final {
 public:
  ParticleArt();

  static bool IsSolid(ParticleLook look) { return look >= ParticleLook::Droplet; }
  /// A flat look's left, top, right and bottom within the atlas.
  static Vec4 CellOf(ParticleLook look);

  /// All the flat looks in white, so that they can share a draw call.
  const std::shared_ptr<const Bitmap>& atlas() const { return atlas_; }
  /// About one unit across.
  const MeshPtr& MeshOf(ParticleLook look) const;
  const std::vector<MaterialPtr>& materials() const { return materials_; }

 private:
  std::shared_ptr<const Bitmap> atlas_;
  MeshPtr droplet_;
  MeshPtr chip_;
  std::vector<MaterialPtr> materials_;
};

}  // namespace dorvent::engine
