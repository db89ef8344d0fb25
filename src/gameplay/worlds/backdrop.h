#pragma once

#include <span>
#include <vector>

#include "engine/geometry/model.h"
#include "engine/render/environment.h"
#include "engine/render/particle_settings.h"

namespace dorvent::gameplay {

/// Copies of one model all round the horizon, each turned with its -Z side to the middle.
struct BackdropRing {
  ModelPtr model;
  float distance = 250;
  int count = 0;
  Spread width{1};
  Spread height{1};
  float clarity = 0.5f;  ///< How much of its own colour shows through the haze, at its top.
};

/// A mesh for each copy, to be drawn without light or fog. The backdrop stands beyond the end of
/// the fog, so its feet take the fog's colour and it rises out of the mist. Textures are ignored.
std::vector<MeshPtr> PaintBackdrop(std::span<const BackdropRing> rings, const Lighting& lighting,
                                   Color haze);

}  // namespace dorvent::gameplay
