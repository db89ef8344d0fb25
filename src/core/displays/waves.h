#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Sways its object about the place where it was created.
class UIMoveWave final : public Component {
 public:
  float _speed = 1;  ///< Radians a second.
  Vec3 _offset{1, 0, 0};

 private:
  void OnCreate() override { _initialPosition = object().localPosition(); }
  void Update() override;

  Vec3 _initialPosition;
};

/// Pulses its object's scale about 1.
class UIScaleWave final : public Component {
 public:
  float _speed = 1;  ///< Radians a second.
  float _amount = 0.3f;

 private:
  void Update() override;
};

}  // namespace dorvent::core
