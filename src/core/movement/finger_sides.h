#pragma once

#include "engine/input/touch.h"
#include "engine/scene/screen.h"

namespace dorvent::core {

// For two-thumb controls. A finger exactly in the middle is on neither side.

inline bool IsOnLeftHalf(const Finger& finger) {
  return finger.position.x < Vec2(Screen::Size()).x / 2;
}

inline bool IsOnRightHalf(const Finger& finger) {
  return finger.position.x > Vec2(Screen::Size()).x / 2;
}

}  // namespace dorvent::core
