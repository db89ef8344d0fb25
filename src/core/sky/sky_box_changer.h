#pragma once

#include <string>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "engine/render/environment.h"

namespace dorvent::core {

struct WorldSkyboxFogSettings {
  std::string Name;
  int worldID = 0;
  Sky skyBoxMaterial;
  float fogStartDistance = Fog().start;
  float fogEndDistance = Fog().end;
  Color fogColor = Fog().color;
};

/// What SkyBoxChanger needs to know of the level generator.
class ICurrentWorld {
 public:
  virtual int currentWorldId() const = 0;

 protected:
  ~ICurrentWorld() = default;
};

/// Gives each world its sky and fog.
class SkyBoxChanger final : public SingletonMB<SkyBoxChanger> {
 public:
  std::vector<WorldSkyboxFogSettings> skyboxPerWorldSettings;

  /// A world that has no settings keeps the sky as it is.
  void ChangeSkyBox();
  void ForceSkyBox(const WorldSkyboxFogSettings& settings) { SkyBokSetter(settings); }

 private:
  void OnCreate() override { levelGenerator = Find<ICurrentWorld>(); }
  static void SkyBokSetter(const WorldSkyboxFogSettings& settings);

  Handle<ICurrentWorld> levelGenerator;
};

}  // namespace dorvent::core
