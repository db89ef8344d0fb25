/*
 * Drives both waves from the game clock, so equal speeds move in step.
 */
#include "core/displays/waves.h"

#include <cmath>

namespace dorvent::core {

void UIMoveWave::Update() {
  object().SetLocalPosition(_initialPosition + _offset * std::sin(Time::Now() * _speed));
}

void UIScaleWave::Update() {
  // With an amount of 0.3 the scale runs between 0.7 and 1.3.
  object().SetLocalScale(1 + _amount * std::sin(Time::Now() * _speed));
}

}  // namespace dorvent::core
