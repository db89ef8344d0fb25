#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Turns its object about its own axes, on game time.
class LoadingRotation final : public Component {
 public:
  Vec3 m_Rotation;  ///< Degrees a second.

 private:
  void Update() override;
};

/// Turns its object by a fixed step in every frame, and so also while the game is paused.
class RotateLoop final : public Component {
 public:
  Vec3 m_Rotation;  ///< Degrees a frame.

 private:
  void Update() override;
};

}  // namespace dorvent::screens
