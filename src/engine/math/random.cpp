/*
 * Draws repeatable numbers from one 64-bit state, which Next advances by a fixed step and
 * scrambles into a result. The other methods here all draw through Next, so adding or dropping a
 * call shifts what later ones return.
 */
#include "engine/math/random.h"

#include <cmath>

namespace dorvent::engine {

std::uint64_t Random::Next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t mixed = state_;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the difference can exceed int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  return LerpUnclamped(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the radius squared; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
  const float y = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace dorvent::engine
