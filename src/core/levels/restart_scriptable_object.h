#pragma once

#include "engine/namespace.h"

namespace dorvent::core {

/// Leaves the present scene for the next, and has the game saved on the way.
class RestartScriptableObject final {
 public:
  /// Loads that scene, or the map if it is due: with the map test on, once at every fifth level and
  /// after each bonus level.
  static void LoadScene(int index);
  /// Never by way of the map.
  static void LoadPlayScene();
  /// Beside the present scene, and without saving.
  static void LoadSceneAditive(int index);
};

}  // namespace dorvent::core
