#pragma once

#include <string>
#include <vector>

#include "core/values/game_values.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::screens {

/// The pylons that can stand for one world.
struct MapsSlabsHolder {
  std::string Name;
  std::vector<Template> mapSlab;
};

/// Sets out the map: a rising row of pylons, from the world of the last level onward.
class MapSpawnHandler final : public Component {
 public:
  std::vector<MapsSlabsHolder> allMaps;
  int pilonsToSpawn = 3;
  // From one pylon to the next.
  float yHeightOffset = 0;
  float zDistancetOffset = 0;
  /// Shows how many worlds lie behind the player.
  Handle<ui::Text> worldLevel;

  Callbacks<> OnMapSpawned;
  std::vector<Handle<Object>> currentWorlds;

 private:
  void OnCreate() override;

  core::IntValue& currentWorld = Values().currentWorld;
  core::IntValue& playerLevel = Values().playerLevel;
  core::IntValue& worldChangeInterval = Values().WorldChangeValue;
};

}  // namespace dorvent::screens
