#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::core {

/// The boot screen: waits for the SDK, loads the game scene behind itself, and unloads the loader
/// scene once the game is ready to be seen.
class MainSceneLoader final : public Component {
 public:
  /// From 0 to 1: a quarter for the SDK, most for the load, a tenth for the start-up chain.
  float progress() const;

  void OnCorvaneInitFinished() { isCorvaneInitialized = true; }
  void OnGameInitialized() { isGameInitialized = true; }

  /// Told the progress every frame.
  Callbacks<float> loadingBar;
  /// Instantiated as the load begins; see ShaderWarmUp. May be empty.
  Template shaderWarmUp;

 private:
  void OnCreate() override;
  void LateUpdate() override { loadingBar.Invoke(progress()); }

  Routine Boot();
  Routine WaitForCorvane();
  Routine WarmUpShaders();
  Routine LoadGameScene();
  Routine WaitForGame();

  float corvaneProgress = 0.0f;
  float sceneLoadProgress = 0.0f;
  float sceneInitProgress = 0.0f;
  bool isShaderWarmedUp = false;
  bool isCorvaneInitialized = false;
  bool isGameInitialized = false;
};

}  // namespace dorvent::core
