#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"

namespace dorvent::pets {

/// Shakes the virtual camera of its own object through the camera's noise.
class CameraShake final : public Component {
 public:
  void ShakeCamera(float intensity, float time);

 private:
  void OnCreate() override;
  Routine ShakeRoutine(float intensity, float time);

  Handle<VirtualCamera> camera_;
};

}  // namespace dorvent::pets
