#pragma once

#include "core/boot/scene_index.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace dorvent::core {

/// The plain alternative to MainSceneLoader: adds the game scene, with no bar and no waiting.
class SceneLoader final : public Component {
 private:
  void OnCreate() override { Shared<Scenes>().LoadAdditive(kGameScene); }
};

}  // namespace dorvent::core
