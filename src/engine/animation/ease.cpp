#include "engine/animation/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace dorvent::engine {
namespace {

// Each family is defined by its "In" form; the other two are mirrored from it.
using Family = float (*)(float);

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

float Expo(float t) {
  return std::exp2(10 * (t - 1));
}

float Circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// A ball that falls for one unit of time and keeps half its speed at each of three bounces.
float Bounce(float t) {
  constexpr float kFallAndBounces = 2.75f;
  float sincePeak = (1 - t) * kFallAndBounces;
  float halfFlight = 1;
  for (int bounce = 0; bounce < 3 && sincePeak > halfFlight; ++bounce) {
    sincePeak -= halfFlight * 1.5f;
    halfFlight /= 2;
  }
  return halfFlight * halfFlight - sincePeak * sincePeak;
}

float Quint(float t) {
  return t * t * t * t * t;
}

/// Out to the end and back, then out again: an odd number of legs, so that it ends at the end.
float Flashes(float t) {
  constexpr int kLegs = 5;
  const float legs = t * kLegs;
  const float leg = std::floor(legs);
  const float along = legs - leg;
  return static_cast<int>(leg) % 2 == 0 ? along : 1 - along;
}

float GrowingFlashes(float t) {
  return Flashes(t) * t;
}

constexpr Family kFamilies[] = {Sine, Quad,    Cubic,  Expo,  Circ,
                                Back, Elastic, Bounce, Quint, GrowingFlashes};
constexpr int kFormsPerFamily = 3;

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  if (ease == Ease::Flash) return Flashes(t);

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family in = kFamilies[index / kFormsPerFamily];
  switch (index % kFormsPerFamily) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace dorvent::engine
