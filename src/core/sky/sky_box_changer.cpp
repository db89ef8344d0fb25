/*
 * Copies a world's sky and fog into the shared Environment, found by the level generator's current
 * world id or handed in by the caller.
 */
#include "core/sky/sky_box_changer.h"

#include <algorithm>

namespace dorvent::core {

void SkyBoxChanger::ChangeSkyBox() {
  if (!levelGenerator) return;
  // The first entry with this id wins, so a duplicate further down is not applied.
  const auto found = std::ranges::find(skyboxPerWorldSettings, levelGenerator->currentWorldId(),
                                       &WorldSkyboxFogSettings::worldID);
  if (found != skyboxPerWorldSettings.end()) SkyBokSetter(*found);
}

void SkyBoxChanger::SkyBokSetter(const WorldSkyboxFogSettings& settings) {
  Environment& environment = Shared<Environment>();
  environment.sky = settings.skyBoxMaterial;
  environment.fog.color = settings.fogColor;
  environment.fog.end = settings.fogEndDistance;
  environment.fog.start = settings.fogStartDistance;
}

}  // namespace dorvent::core
