#pragma once

#include <vector>

#include "engine/geometry/material.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace dorvent::engine

namespace dorvent::gameplay {

/// Makes the blade glow and burn for as long as the top cut multiplier lasts.
class BurningKnifeHandler final : public Component {
 public:
  void OnMaxCutMultiplierReachedHandler(bool value);

  Handle<ParticleSystem> burningEmmission;
  MaterialPtr bladeHot;
  /// Holds the knife's model, whichever that is at the time. Its part "Blade" glows.
  Handle<Object> weaponHolder;

 private:
  void OnStart() override;
  void OnDisable() override;

  Handle<MeshRenderer> myBlade;  ///< Only while it glows.
  std::vector<MaterialPtr> bladeCold;
};

}  // namespace dorvent::gameplay
