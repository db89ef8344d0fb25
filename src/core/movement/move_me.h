#pragma once

#include "engine/input/touch.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class RigidBody;
}

namespace dorvent::core {

/// Moves its object steadily, back and forth along X, or after a finger.
class MoveMe final : public Component {
 public:
  Handle<RigidBody> myRigidBody;
  bool useRigidBody = false;  ///< Sets the body's velocity instead of the position.
  float movementSpeed = 0;

  bool constantMovement = false;  ///< Otherwise a finger moves it.
  bool ManualStart = false;       ///< The constant movement waits for StartScript.
  Vec3 movementAxis;
  bool repetitive = false;
  float minMaxRepetitive = 0;    ///< It turns round beyond this local x, on either side.
  bool changeDirection = false;  ///< True while it goes with the axis, false against it.

  bool swipeMovement = false;  ///< Dragged sideways, instead of steered like a joystick.
  float swipeSensitivity = 0;
  bool DualJoystic = false;  ///< Only the left half of the screen steers.

  void StartScript();
  void Stop() { stop = true; }
  void Go() { stop = false; }

 private:
  void OnStart() override;
  void OnDisable() override;

  Routine MoveConstantly();
  void StepBackAndForth(Vec3 step);
  void MoveHandler(const Finger& finger);
  void Move(const Finger& finger);
  void SwipeMove(const Finger& finger);

  float xSwipeMovement = 0;
  bool stop = false;
};

}  // namespace dorvent::core
