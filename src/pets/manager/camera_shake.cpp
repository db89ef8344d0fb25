#include "pets/manager/camera_shake.h"

namespace dorvent::pets {

void CameraShake::OnCreate() {
  camera_ = object().GetComponent<VirtualCamera>();
}

void CameraShake::ShakeCamera(float intensity, float time) {
  StartRoutine(ShakeRoutine(intensity, time));
}

Routine CameraShake::ShakeRoutine(float intensity, float time) {
  if (camera_) camera_->noise.amplitude = intensity;
  while (time > 0) {
    time -= Time::Delta();
    co_await NextFrame();
  }
  // Overlapping shakes each set the noise, and the first to end calms it.
  if (camera_) camera_->noise.amplitude = 0;
}

}  // namespace dorvent::pets
