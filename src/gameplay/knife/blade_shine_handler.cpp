/*
 * Restarts the shine animation once per swing of the blade through a set direction.
 */
#include "gameplay/knife/blade_shine_handler.h"

#include "engine/animation/animator.h"

namespace dorvent::gameplay {
namespace {

/// The cosine of about 18 degrees.
constexpr float kAligned = 0.95f;

}  // namespace

void BladeShineHandler::DisableAnimatorOnEnd() {
  bladeShineAnimator->SetEnabled(false);
}

void BladeShineHandler::Update() {
  const float dot = glm::dot(object().up(), AngleAxis(shineAngle, kRight) * kForward);
  if (dot < 0) shinedOnce = false;
  // The flag is set again only after the blade has turned over 90 degrees away, so wobbling around
  // the threshold cannot restart the flash.
  if (dot > kAligned && !std::exchange(shinedOnce, true)) {
    bladeShineAnimator->SetEnabled(true);
    bladeShineAnimator->Restart();
  }
}

}  // namespace dorvent::gameplay
