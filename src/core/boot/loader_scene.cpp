/*
 * Builds the loader scene: first the managers, then the loader that drives the rest of the boot.
 * The loader is joined to its surroundings here, pushing its progress into the bar and hearing
 * from the game's start-up chain through an event.
 */
#include "core/boot/loader_scene.h"

#include "core/adverts/corvane_mediator.h"
#include "core/batching/runtime_static_batching_manager.h"
#include "core/boot/loader_screen.h"
#include "core/boot/main_scene_loader.h"
#include "core/boot/shader_warm_up.h"
#include "core/config/remote_config_loader.h"
#include "core/debug/debug_controller.h"
#include "core/device/haptic_controller.h"
#include "core/device/time_controller.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/localization/localization_manager.h"
#include "core/quality/build_quality.h"

namespace dorvent::core {

void BuildLoaderScene() {
  NewObject("RemoteConfigLoader").Add<RemoteConfigLoader>();
  NewObject("AbTestController").Add<AbTestController>();
  NewObject("CorvaneMediator").Add<CorvaneMediator>();
  NewObject("HapticController").Add<HapticController>();
  NewObject("TimeController").Add<TimeController>();
  NewObject("LocalizationManager").Add<LocalizationManager>();
  NewObject("DebugController").Add<DebugController>();
  NewObject("RuntimeStaticBatchingManager").Add<RuntimeStaticBatchingManager>();
  BuildQualityControl();
  for (Feature* feature : FeatureManager::Config().all()) {
    if (feature->HasDeviceOverride()) feature->FollowDeviceOverride();
  }

  auto& loader = NewObject("MainSceneLoader").Add<MainSceneLoader>();
  // Setting this after the loader was added is early enough, since its boot routine lets at least
  // one frame pass before it reads the template.
  loader.shaderWarmUp = ShaderWarmUp();
  loader.loadingBar.Add(BuildLoaderScreen(), &ui::Slider::SetValue);
  // The listener is in place before the game scene is loaded, so even a start-up chain that
  // finishes at once is heard.
  Listen(Events().OnGameInitialized, loader, &MainSceneLoader::OnGameInitialized);
}

}  // namespace dorvent::core
