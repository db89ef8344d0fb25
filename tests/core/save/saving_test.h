#pragma once

#include "core/boot/scene_index.h"
#include "core/save/data_center.h"
#include "engine/scene/device.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent::core {

/// A game scene that holds nothing but the DataCenter.
class SavingTest : public test::EngineTest {
 protected:
  void LoadGameScene() {
    Shared<Scenes>().Register(kGameScene, [] { NewObject("DataCenter").Add<DataCenter>(); });
    Shared<Scenes>().Load(kGameScene);
    RunFrames();
  }

  void QuitAndPlayAgain() {
    Relaunch();
    LoadGameScene();
  }

  /// Starts again from what the last frame left, as if no callback had run since.
  void KillAndPlayAgain() {
    const platform::PreferenceMap left = Prefs().all();
    Relaunch();
    Prefs().DeleteAll();
    for (const auto& [key, value] : left) {
      Prefs().Set(key, value);
    }
    LoadGameScene();
  }
};

}  // namespace dorvent::core
