/*
 * Runs the boot as one chain of routines: wait for the SDK, load the game scene, wait for its
 * start-up, then unload the loader scene. Outside callbacks set flags that the waits poll each
 * frame, so a signal that comes early is not lost.
 */
#include "core/boot/main_scene_loader.h"

#include "core/boot/scene_index.h"
#include "core/config/remote_config_loader.h"
#include "engine/scene/scenes.h"

namespace dorvent::core {

namespace {

constexpr float kCorvaneShare = 0.25f;
constexpr float kSceneLoadShare = 0.65f;
constexpr float kSceneInitShare = 0.1f;

// The two waits report no progress of their own, so their parts of the bar fill by the clock.
constexpr float kCorvaneFillSeconds = 3;
constexpr float kSceneInitFillSeconds = 2;

}  // namespace

float MainSceneLoader::progress() const {
  // The shares add up to 1. With the SDK ready and the scene half loaded, this gives 0.25 + 0.325
  // = 0.575.
  return sceneInitProgress * kSceneInitShare + sceneLoadProgress * kSceneLoadShare +
         corvaneProgress * kCorvaneShare;
}

void MainSceneLoader::OnCreate() {
  RemoteConfigLoader::SubscribeOnInitFinishedEvent(this, [this] { OnCorvaneInitFinished(); });
  StartRoutine(Boot());
}

Routine MainSceneLoader::Boot() {
  co_await WaitForCorvane();
  co_await NextFrame();
  // Not awaited, so it runs beside the load; WaitForGame checks its flag.
  StartRoutine(WarmUpShaders());
  co_await LoadGameScene();
  co_await WaitForGame();
  co_await NextFrame();
  co_await NextFrame();
  // This comes last because the loader itself belongs to that scene.
  Shared<Scenes>().Unload(kLoaderScene);
}

Routine MainSceneLoader::WaitForCorvane() {
  float waited = 0;
  while (!isCorvaneInitialized) {
    waited += Time::Delta();
    // Full after three seconds, though the wait itself has no time limit.
    corvaneProgress = Clamp01(waited / kCorvaneFillSeconds);
    co_await NextFrame();
  }
  corvaneProgress = 1;
}

Routine MainSceneLoader::WarmUpShaders() {
  if (shaderWarmUp) Instantiate(shaderWarmUp);
  co_await NextFrame();
  co_await NextFrame();
  isShaderWarmedUp = true;
}

Routine MainSceneLoader::LoadGameScene() {
  auto& scenes = Shared<Scenes>();
  const auto load = scenes.LoadAdditive(kGameScene);
  load->allowActivation = false;
  while (!load->done) {
    // Activation is held back until the load reports that it is ready.
    if (load->progress >= SceneLoad::kReadyProgress) load->allowActivation = true;
    sceneLoadProgress = load->progress;
    co_await NextFrame();
  }
  sceneLoadProgress = 1;
  scenes.SetActive(*scenes.Get(kGameScene));
}

Routine MainSceneLoader::WaitForGame() {
  float waited = 0;
  while (!isGameInitialized || !isShaderWarmedUp) {
    waited += Time::Delta();
    sceneInitProgress = Clamp01(waited / kSceneInitFillSeconds);
    co_await NextFrame();
  }
  sceneInitProgress = 1;
}

}  // namespace dorvent::core
