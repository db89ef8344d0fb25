#include "app/run.h"

#include "app/scenes.h"
#include "core/boot/scene_index.h"
#include "corvane/stand_in.h"
#include "engine/scene/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "screens/map/map_scene.h"

namespace dorvent::app {

Run::Run(const RunOptions& options) : engine_(options.seed) {
  using corvane::Cohort;

  UseDevice(options.device);
  Screen::SetWindowSize(options.windowSize);
  const std::string cohort = options.cohort.empty() ? Cohort::Chosen() : options.cohort;
  Provide(std::make_shared<corvane::StandIn>(Cohort::Load(cohort), options.sdkSeconds));

  // Registered before the load, so that the loader scene's index already has its builder.
  auto& scenes = Shared<Scenes>();
  scenes.Register(core::kLoaderScene, BuildLoaderScene);
  scenes.Register(core::kGameScene, BuildGameScene);
  scenes.Register(core::kMapScene, screens::BuildMapScene);
  scenes.Load(core::kLoaderScene);
}

}  // namespace dorvent::app
