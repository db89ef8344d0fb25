/*
 * Each late frame, works out the aim afresh from the stored rest rotation, so turns do not pile
 * up. It aims in world space, blends from rest by `weight`, and converts the result to the
 * parent's space.
 */
#include "engine/animation/look_at_constraint.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace dorvent::engine {
namespace {

/// Closer than this, a source gives no direction.
constexpr float kLeastDistance = 1e-4f;

/// The shortest turn that takes one unit direction onto another.
Quat TurnBetween(Vec3 from, Vec3 to) {
  const float cosine = glm::dot(from, to);
  // For opposite directions the cross product vanishes and gives no axis, so a half turn about any
  // perpendicular one is used. `side` is chosen so as not to be parallel to `from`.
  if (cosine < -0.9999f) {
    const Vec3 side = std::abs(from.x) < 0.9f ? kRight : kUp;
    return glm::angleAxis(kPi, Normalized(glm::cross(from, side)));
  }
  return glm::rotation(from, to);
}

}  // namespace

void LookAtConstraint::AddSource(Handle<Object> source, float sourceWeight) {
  const auto known = std::ranges::find(sources, source, &Source::object);
  if (known != sources.end()) return;
  sources.push_back({std::move(source), sourceWeight});
}

void LookAtConstraint::LateUpdate() {
  if (!constraintActive) return;
  // Rest is taken once and kept, even if the constraint is switched off and on again.
  if (!std::exchange(restTaken_, true)) rest_ = object().localRotation();

  Vec3 sum(0);
  float total = 0;
  for (const Source& source : sources) {
    if (!source.object || source.weight <= 0) continue;
    // Weights of 1 and 3 at x 0 and 4 give a mean of 12 / 4 = 3.
    sum += source.object->position() * source.weight;
    total += source.weight;
  }
  const Object* parent = object().parent();
  const Quat parentRotation = parent ? parent->rotation() : Quat();
  const Quat restWorld = parentRotation * rest_;
  // This stands when no source counts or the target is too close: the part then returns to rest.
  Quat aimed = restWorld;
  if (total > 0) {
    const Vec3 toTarget = sum / total - object().position();
    if (glm::length(toTarget) > kLeastDistance) {
      const Vec3 axis = Normalized(restWorld * Normalized(aimAxis));
      aimed = TurnBetween(axis, Normalized(toTarget)) * restWorld;
    }
  }
  const Quat world = glm::slerp(restWorld, aimed, std::clamp(weight, 0.0f, 1.0f));
  object().SetLocalRotation(glm::normalize(glm::inverse(parentRotation) * world));
}

}  // namespace dorvent::engine
