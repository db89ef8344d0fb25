#include "app/scenes.h"

#include "core/boot/loader_scene.h"
#include "core/collectibles/build_collectibles.h"
#include "core/features/feature_manager.h"
#include "core/sound/build_sound.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "gameplay/knife/knife.h"
#include "screens/settings/build_settings.h"

namespace dorvent::app {

void BuildLoaderScene() {
  Shared<ui::DefaultTheme>().choose = [] {
    return core::IsUIMakeoverActive() ? ui::Theme::MadeOver() : ui::Theme::Classic();
  };
  core::BuildLoaderScene();
}

void BuildGameScene() {
  GameScene scene;

  core::BuildSound();
  core::BuildCollectibleController();

  // The run of the knife.
  gameplay::BuildKnife(scene);

  // The menu and the end of a level.

  // Adverts and offers.

  // The shops.

  // Settings and tools.
  screens::BuildSettings(scene);
}

}  // namespace dorvent::app
