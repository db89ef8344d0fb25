#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

class GameEvent;

/// A tool for jumping to a level.
class LevelChangeHelper final : public Component {
 public:
  int goToLevel = 0;
  /// Raised before the reload. It must lead to a save, or the reload brings the old level back; so
  /// unless another is given, it is the save request itself.
  GameEvent* _onGameCompleted = nullptr;

  void ChangeLevel();
};

namespace SceneHandler_Scriptable {

/// Starts over from the loader scene.
void RestartLevel();

}  // namespace SceneHandler_Scriptable

}  // namespace dorvent::core
