/*
 * Builds rotations and matrices, eases values and does integer arithmetic that saturates.
 * Directions go through Normalized, whose zero result lets callers handle degenerate input without
 * dividing by a tiny length. Conversions from float pass through TruncateToInt, and the Safe
 * functions compute in 64 bits before narrowing. Nothing is kept between calls: the velocity of
 * SmoothDamp belongs to the caller.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace dorvent::engine {
namespace {

constexpr float kTiny = 0.00001f;

}  // namespace

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(Vec3 degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The Y row holds cos(pitch) times the sine and cosine of roll, so its length is never negative
  // and pitch stays within 90 degrees of level. Euler(100, 0, 0) therefore comes back as the same
  // rotation written (80, 180, 180).
  const double cosPitch = std::hypot(m[0][1], m[1][1]);
  glm::dvec3 radians{std::atan2(-m[2][1], cosPitch), 0, 0};
  if (cosPitch > 0.0001) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Straight up or down, where yaw and roll are one turn: call it yaw.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // When `up` is zero or parallel to the view, another axis stands in, chosen so that it cannot be
  // parallel too.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Nlerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping one takes the shorter way and
  // keeps the blend of unit inputs from reaching zero length.
  if (glm::dot(from, to) < 0) to = -to;
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * t);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies scale first, then rotation, then the move.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
  // An infinite limit returns the vector untouched, which SmoothDamp's default speed relies on.
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  if (distance <= maxDistance || distance == 0) return to;
  return from + (to - from) / distance * maxDistance;
}

float MoveTowards(float from, float to, float maxDistance) {
  if (std::abs(to - from) <= maxDistance) return to;
  return to > from ? from + maxDistance : from - maxDistance;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // Leaves the velocity alone and keeps the division by deltaTime below valid.
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, 0.0001f);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // An approximation of e^-x that is good enough for a frame.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 wanted = target;
  // Limiting the gap that the spring sees is what limits the speed; `wanted` keeps the real target
  // for the overshoot test.
  const float maxChange = maxSpeed * smoothTime;
  const Vec3 change = ClampMagnitude(current - target, maxChange);
  target = current - change;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  // From rest at 0 toward 10, with smoothTime 0.5 and deltaTime 0.25: omega is 4, x is 1, decay
  // about 0.368, change and temp both -10, so next is 10 - 20 * 0.368, about 2.63.
  Vec3 next = target + (change + temp) * decay;
  // Never past the target.
  if (glm::dot(wanted - current, next - wanted) > 0) {
    next = wanted;
    velocity = (next - wanted) / deltaTime;
  }
  return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  // Runs along X of the vector version, so both follow the same rules.
  Vec3 motion(velocity, 0, 0);
  const float next =
      SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), motion, smoothTime, deltaTime, maxSpeed)
          .x;
  velocity = motion.x;
  return next;
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  // Floor makes negatives wrap upward: -30 in 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land a tiny negative exactly on `length`; that becomes 0, as does NaN.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
  // For length 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
  return length - std::abs(Repeat(value, length * 2) - length);
}

int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // Casting a float beyond the 64-bit range is undefined, so it is clamped first, to limits still
  // far outside int.
  return SaturateToInt(static_cast<std::int64_t>(std::clamp(value, -1e12f, 1e12f)));
}

int FloorToInt(float value) {
  return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
  return TruncateToInt(std::ceil(value));
}

int RoundToInt(float value) {
  return TruncateToInt(std::nearbyint(value));
}

int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int SafeAdd(int a, int b) {
  return SaturateToInt(std::int64_t{a} + b);
}

int SafeSubtract(int a, int b) {
  return SaturateToInt(std::int64_t{a} - b);
}

int SafeMultiply(int a, int b) {
  return SaturateToInt(std::int64_t{a} * b);
}

int SafeDivide(int dividend, int divisor) {
  // In 64 bits the lowest int divided by -1 does not overflow, and saturates to the highest.
  return divisor == 0 ? 0 : SaturateToInt(std::int64_t{dividend} / divisor);
}

int SafeRemainder(int dividend, int divisor) {
  return divisor == 0 ? dividend : static_cast<int>(std::int64_t{dividend} % divisor);
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  // An empty box has its limits inverted, so including one changes nothing.
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Without this an empty box, whose size reads as zero, would turn into a point.
  if (empty()) return {};
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = size() * 0.5f;
  // Absolute columns add up the farthest reach of any corner: a cube of half size 1 turned 45
  // degrees about Y reaches about 1.41 in X and Z.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {middle - reach, middle + reach};
}

}  // namespace dorvent::engine
