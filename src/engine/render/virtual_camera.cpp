/*
 * Works out where one camera shot stands and how it looks. Follow moves the object itself toward
 * the place that holds the target at its spot in the picture, with a damped and limited lag. Shot
 * then reads the drawn position and adds what must not touch the object: the turn toward `lookAt`
 * and the noise. `placed_` tells Follow whether there is an earlier position to lag from.
 */
#include "engine/render/virtual_camera.h"

#include <cmath>

#include "engine/render/camera_director.h"
#include "engine/scene/screen.h"

namespace dorvent::engine {
namespace {

/// e to the minus this is 5 %.
constexpr float kDampingExponent = 3;
constexpr float kNoiseDegrees = 0.2f;

/// Two waves on each axis whose paces share no rhythm, each from -1 to 1.
Vec3 Wobble(float phase) {
  return glm::sin(Vec3(47, 39, 29) * phase) * 0.65f + glm::sin(Vec3(83, 101, 71) * phase) * 0.35f;
}

}  // namespace

Handle<VirtualCamera> VirtualCamera::Live() {
  return Shared<CameraDirector>().live();
}

void VirtualCamera::Snap() {
  placed_ = false;
  Follow(0);
  placed_ = false;  // The target may yet move within this frame.
  cutWanted_ = true;
}

float VirtualCamera::ShownFieldOfView() const {
  const float aspect = Screen::Aspect();
  if (!(narrowestAspect > aspect) || !(aspect > 0)) return fieldOfView;
  // Width is kept by scaling the tangent, not the angle: 55 degrees for aspect 1 become about 92
  // on a screen of aspect 0.5.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect / aspect;
  return glm::degrees(2 * std::atan(halfHeight));
}

void VirtualCamera::OnEnable() {
  turn_ = Shared<CameraDirector>().NextTurn();
  placed_ = false;
}

void VirtualCamera::Follow(float seconds) {
  noisePhase_ = noise.amplitude > 0 ? noisePhase_ + seconds * noise.frequency : 0;
  if (!follow) return;

  const Quat rotation = object().rotation();
  const Vec2 view = Vec2(Screen::Aspect(), 1) * 2.0f *
                    Viewpoint{.fieldOfView = ShownFieldOfView()}.HalfHeightAt(framing.distance);
  // Screen fractions run downward but the camera's Y runs up, hence the -1. A target at (0.5, 0.5)
  // lies straight ahead.
  const Vec3 held((framing.screen - 0.5f) * Vec2(1, -1) * view, framing.distance);
  const Vec3 goal = follow->drawnPosition() + framing.targetOffset - rotation * held;

  Vec3 lag;
  if (std::exchange(placed_, true)) {
    // Measured in the camera's axes, so that damping and leash apply across, up and into the
    // picture.
    lag = glm::inverse(rotation) * (object().position() - goal);
    for (int axis = 0; axis < 3; ++axis) {
      const float damping = framing.damping[axis];
      // Exponential decay makes the result independent of how time is split into frames. With
      // damping 0.6, 22 % of the lag is left after 0.3 seconds and 5 % after 0.6.
      lag[axis] *= damping > 0 ? std::exp(-kDampingExponent * seconds / damping) : 0;
    }
    const Vec3 limit = glm::abs(Vec3(framing.leash * view, framing.leash.y * framing.distance));
    lag = glm::clamp(lag, -limit, limit);
  }
  object().SetPosition(goal + rotation * lag);
}

Viewpoint VirtualCamera::Shot() const {
  Viewpoint shot{object().drawnPosition(), object().rotation(), ShownFieldOfView()};
  if (lookAt) shot.rotation = LookRotation(lookAt->drawnPosition() - shot.position);
  if (noise.amplitude > 0) {
    shot.rotation *= Euler(Wobble(noisePhase_) * noise.amplitude * kNoiseDegrees);
  }
  return shot;
}

}  // namespace dorvent::engine
