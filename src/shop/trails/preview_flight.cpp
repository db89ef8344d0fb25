#include "shop/trails/preview_flight.h"

namespace dorvent::shop {
namespace {

constexpr float kSpeed = 9;
constexpr float kFlipSeconds = 1.5f;
constexpr float kRestingPitch = 45;
/// From 0 for an even turn to 1 for a standstill at the resting pitch.
constexpr float kLingering = 0.75f;

}  // namespace

void PreviewFlight::OnEnable() {
  seconds_ = 0;
  Update();
}

void PreviewFlight::Update() {
  const float phase = 2 * kPi * seconds_ / kFlipSeconds;
  const float turn = glm::degrees(phase - kLingering * std::sin(phase));
  object().SetPosition(kForward * kSpeed * seconds_);
  rotor->SetLocalRotation(Euler(kRestingPitch + turn, 0, 0));
  seconds_ += Time::Delta();
}

}  // namespace dorvent::shop
