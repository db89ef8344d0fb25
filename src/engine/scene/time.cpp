/*
 * BeginFrame advances the run's clocks and adds the game time to unsimulated_. BeginPhysicsStep
 * then takes one step out of it per call until too little is left, and StepFraction is worked out
 * from the rest.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/math/math.h"
#include "engine/scene/shared.h"

namespace dorvent::engine {
namespace {

// A double, so that the rounding of kPhysicsStep does not build up in unsimulated_.
constexpr double kExactStep = 1.0 / 60;

}  // namespace

float Time::Now() {
  return static_cast<float>(Precise().game);
}

float Time::UnscaledNow() {
  return static_cast<float>(Precise().unscaled);
}

Time::Clocks Time::Precise() {
  return Shared<Time>().clocks_;
}

float Time::Delta() {
  const Time& time = Shared<Time>();
  return time.inPhysicsStep_ ? kPhysicsStep : time.delta_;
}

float Time::UnscaledDelta() {
  return Shared<Time>().unscaledDelta_;
}

std::int64_t Time::Frame() {
  return Shared<Time>().frame_;
}

float Time::Scale() {
  return Shared<Time>().scale_;
}

void Time::SetScale(float scale) {
  constexpr float kFastest = 100;
  // Negative values and NaN fail the comparison and become 0.
  Shared<Time>().scale_ = scale > 0 ? std::min(scale, kFastest) : 0;
}

void Time::SetHeld(bool held) {
  Shared<Time>().held_ = held;
}

float Time::StepFraction() {
  // The tolerance in BeginPhysicsStep can leave unsimulated_ just below 0, hence the clamp.
  return Clamp01(static_cast<float>(Shared<Time>().unsimulated_ / kExactStep));
}

bool Time::InPhysicsStep() {
  return Shared<Time>().inPhysicsStep_;
}

void Time::BeginFrame(double unscaledSeconds) {
  const double gameSeconds = held_ ? 0 : unscaledSeconds * scale_;
  ++frame_;
  clocks_.unscaled += unscaledSeconds;
  clocks_.game += gameSeconds;
  unsimulated_ += gameSeconds;
  unscaledDelta_ = static_cast<float>(unscaledSeconds);
  delta_ = static_cast<float>(gameSeconds);
}

bool Time::BeginPhysicsStep() {
  // Without the tolerance, rounding would give a 60 Hz frame now no step and then two.
  constexpr double kTolerance = 1e-6;
  // With 0.04 s waiting, two calls return true and the third false, leaving a StepFraction of 0.4.
  // That last call also switches Delta back to the frame's length, so callers must go on until
  // they get false.
  inPhysicsStep_ = scale_ > 0 && unsimulated_ + kTolerance >= kExactStep;
  if (inPhysicsStep_) unsimulated_ -= kExactStep;
  return inPhysicsStep_;
}

}  // namespace dorvent::engine
