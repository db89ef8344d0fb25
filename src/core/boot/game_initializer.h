#pragma once

#include <vector>

#include "core/boot/initializable.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Runs the game scene's start-up steps one after another, from the scene's first frame, and then
/// raises `Events().OnGameInitialized`.
class GameInitializer final : public Component {
 public:
  /// While the scene is being built.
  void AddStep(IInitializable& step) { GI_initializablesList.emplace_back(step); }

 private:
  void OnStart() override;
  void StartInitialization();

  std::vector<Handle<IInitializable>> GI_initializablesList;
  int counter = -1;
};

}  // namespace dorvent::core
