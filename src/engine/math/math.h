#pragma once

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/namespace.h"

namespace dorvent::engine {

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees. Vectors start at zero,
// rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Roll about Z, then pitch about X, then yaw about Y. A positive pitch tips up toward forward.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z toward `forward`; the identity if that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Normalised linear interpolation the short way round, with t clamped to [0, 1].
Quat Nlerp(Quat from, Quat to, float t);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 vector);
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);

/// Eases toward a moving target like a critically damped spring, reaching it in about
/// `smoothTime` seconds without overshooting. `velocity` carries the motion from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

/// NaN gives 0.
constexpr float Clamp01(float value) {
  return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in [0, 1]; 0 if they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

// Conversions and arithmetic that stop at the ends of the range, whatever a save or a remote value
// holds. NaN gives 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int SaturateToInt(std::int64_t value);
int SafeAdd(int a, int b);
int SafeSubtract(int a, int b);
int SafeMultiply(int a, int b);
/// 0 for a divisor of 0.
int SafeDivide(int dividend, int divisor);
/// The dividend for a divisor of 0.
int SafeRemainder(int dividend, int divisor);

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return empty() ? Vec3(0) : max - min; }

  void Include(Vec3 point);
  void Include(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace dorvent::engine
