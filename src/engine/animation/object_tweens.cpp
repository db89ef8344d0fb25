/*
 * Turns movements of an object into tweens, in two ways. Plain vector properties go through
 * TweenValue with a getter and a setter. Rotations, paths, punches and shakes go through
 * PlannedTimeline, whose plan reads the object's pose at the start and returns a function from
 * progress to pose. Punches and shakes are curves of offsets from that pose which end at zero, so
 * the object finishes where it began.
 */
#include "engine/animation/object_tweens.h"

#include <algorithm>
#include <utility>

#include "engine/animation/timeline.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/shared.h"

namespace dorvent::engine {
namespace {

// A tween dies with its object, so the functions here may hold it by reference.

struct VectorProperty {
  // Plain function pointers, so a property can be copied into the tween's lambdas at no cost in
  // lifetime.
  Vec3 (*get)(const Object&);
  void (*set)(Object&, Vec3);
};

constexpr VectorProperty kPosition{[](const Object& o) { return o.position(); },
                                   [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr VectorProperty kLocalPosition{[](const Object& o) { return o.localPosition(); },
                                        [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr VectorProperty kScale{[](const Object& o) { return o.localScale(); },
                                [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr VectorProperty kAngles{[](const Object& o) { return o.eulerAngles(); },
                                 [](Object& o, Vec3 v) { o.SetRotation(Euler(v)); }};
constexpr VectorProperty kLocalAngles{[](const Object& o) { return o.localEulerAngles(); },
                                      [](Object& o, Vec3 v) { o.SetLocalRotation(Euler(v)); }};

Tween TweenWhole(Object& object, VectorProperty property, Vec3 to, float duration) {
  return TweenValue<Vec3>(
      object, [&object, property] { return property.get(object); },
      [&object, property](Vec3 value) { property.set(object, value); }, to, duration);
}

Tween TweenAxis(Object& object, VectorProperty property, Axis axis, float to, float duration) {
  const int index = static_cast<int>(axis);
  const auto set = [&object, property, index](float coordinate) {
    // The whole vector is read again at each step and only one coordinate replaced, so tweens of x
    // and y can run on the same object together.
    Vec3 value = property.get(object);
    value[index] = coordinate;
    property.set(object, value);
  };
  return TweenValue<float>(
      object, [&object, property, index] { return property.get(object)[index]; }, set, to,
      duration);
}

using Poser = std::function<void(float progress)>;

/// A movement that is planned when it starts, from the pose that the object has then.
class PlannedTimeline final : public Timeline {
 public:
  PlannedTimeline(Object& object, float duration, std::function<Poser()> plan)
      : Timeline(object, duration), plan_(std::move(plan)) {}

  void Reverse() override {
    // Reversing needs the plan at once, since the first pose shown is the far end: Pose(0) becomes
    // pose_(1).
    Begin();
    reversed_ = true;
    Pose(0);
  }

 private:
  void Begin() override {
    // The plan runs once, whether Reverse or the start of the timeline gets here first; a second
    // run would take a pose already moved as the starting one.
    if (!pose_) pose_ = plan_();
  }
  void Pose(float progress) override { pose_(reversed_ ? 1 - progress : progress); }

  std::function<Poser()> plan_;
  Poser pose_;
  bool reversed_ = false;
};

Tween Plan(Object& object, float duration, std::function<Poser()> plan) {
  return Timeline::Play(std::make_shared<PlannedTimeline>(object, duration, std::move(plan)));
}

Tween Turn(Object& object, Quat (Object::*get)() const, Object& (Object::*set)(Quat), Quat to,
           float duration) {
  return Plan(object, duration, [=, &object]() -> Poser {
    // The last step sets `to` itself, free of slerp's rounding. In between, slerp takes the
    // shorter way round, so this never turns through more than 180 degrees.
    return [=, &object, from = (object.*get)()](float progress) {
      (object.*set)(progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress)));
    };
  });
}

/// With `snap`, the offset keeps to whole units, so that the pose still ends where it began.
Tween Displace(Object& object, VectorProperty property, Curve3 offset, float duration,
               bool snap = false) {
  const auto plan = [=, &object]() -> Poser {
    return [=, &object, rest = property.get(object)](float progress) {
      const Vec3 by = offset.Evaluate(progress);
      // Only the offset is rounded, not the position: with a rest of 10.3, an offset of 1.4 gives
      // 11.3. Halves go to the even number, so 0.5 becomes 0 and 1.5 becomes 2.
      property.set(object, rest + (snap ? glm::roundEven(by) : by));
    };
  };
  // The curve carries its own easing for each swing; easing the progress as well would distort the
  // timing.
  return Plan(object, duration, plan).SetEase(Ease::Linear);
}

Tween Deflect(Object& object, Curve3 degrees, float duration) {
  const auto plan = [=, &object]() -> Poser {
    return [=, &object, rest = object.localRotation()](float progress) {
      // The deflection is on the right of the rest rotation, so its angles are about the object's
      // own axes at rest.
      object.SetLocalRotation(rest * Euler(degrees.Evaluate(progress)));
    };
  };
  return Plan(object, duration, plan).SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float duration) {
  constexpr int kMostSwings = 1000;
  // `vibrato` counts swings per second: 10 over 0.5 seconds makes 5. At least 2 are needed for a
  // punch to have one key away from rest, and the upper limit bounds the number of keys.
  return std::clamp(TruncateToInt(static_cast<float>(vibrato) * duration), 2, kMostSwings);
}

/// Each swing is smaller and slower than the one before.
Curve3 PunchCurve(Vec3 amount, float duration, Punch punch) {
  const int swings = SwingCount(punch.vibrato, duration);
  // The sum of 1 to `swings`, which makes the steps of time add up to 1. With 4 swings it is 10,
  // and the keys fall at 0.1, 0.3, 0.6 and 1; at full elasticity their strengths are 1, -0.75, 0.5
  // and 0.
  const float totalWeight = swings * (swings + 1) / 2.0f;
  Curve3 curve = Curve3::Constant(Vec3(0));
  float time = 0;
  for (int i = 0; i + 1 < swings; ++i) {
    time += (i + 1) / totalWeight;
    // Odd swings go to the other side. With an elasticity of 0 they only come back to rest.
    const float side = i % 2 == 0 ? 1 : -Clamp01(punch.elasticity);
    const float strength = 1 - static_cast<float>(i) / swings;
    curve.AddKey({time, amount * side * strength, Ease::OutQuad});
  }
  curve.AddKey({1, Vec3(0), Ease::OutQuad});
  return curve;
}

Curve3 ShakeCurve(Vec3 reach, float duration, Shake shake) {
  // The random draws happen when the tween is made, while the rest pose is read when it starts.
  Random& random = CosmeticRng();
  // Directions are drawn among the axes that move at all, so that a flat shake is no weaker.
  const Vec3 moving = glm::abs(glm::sign(reach));
  const int jolts = SwingCount(shake.vibrato, duration);
  Curve3 curve = Curve3::Constant(Vec3(0));
  Vec3 direction = Normalized(random.OnUnitSphere() * moving);
  for (int i = 1; i < jolts; ++i) {
    // With 5 jolts and fadeOut, the keys at 0.2, 0.4, 0.6 and 0.8 have strengths of 1, 0.8, 0.6
    // and 0.4.
    const float strength = shake.fadeOut ? 1 - static_cast<float>(i - 1) / jolts : 1;
    curve.AddKey({static_cast<float>(i) / jolts, direction * reach * strength, Ease::OutQuad});
    const float stray = random.Range(-shake.randomness, shake.randomness);
    // The next jolt goes roughly the opposite way, turned by up to `randomness` about a random
    // axis, then flattened again onto the axes that move.
    direction = Normalized((AngleAxis(stray, random.OnUnitSphere()) * -direction) * moving);
  }
  curve.AddKey({1, Vec3(0), Ease::OutQuad});
  return curve;
}

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only shape the bend, the slope at
// `from` being half of `to - before`.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 linear = to - before;
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec3 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (linear + t * (square + t * cube));
}

/// The spline through the points, keyed by the distance travelled.
Curve3 PathByDistance(const std::vector<Vec3>& points) {
  constexpr int kSamplesPerSpan = 16;
  const int last = static_cast<int>(points.size()) - 1;
  // Beyond either end the end point is repeated, as the first and last spans lack an outer
  // neighbour. `points` must not be empty.
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
  Curve3 path = Curve3::Constant(points.front());
  for (int span = 0; span < last; ++span) {
    for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerSpan;
      // The last sample of a span is the given point itself, so the path meets it without
      // rounding.
      const Vec3 point =
          t < 1 ? CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t) : at(span + 1);
      // A key's time is the length of the straight pieces so far, so equal steps in time cover
      // about equal distances, however unevenly the points are spaced.
      path.AddKey({path.endTime() + glm::distance(path.keys().back().value, point), point});
    }
  }
  return path;
}

}  // namespace

Tween TweenMove(Object& object, Vec3 worldPosition, float duration) {
  return TweenWhole(object, kPosition, worldPosition, duration);
}

Tween TweenMove(Object& object, Axis axis, float worldCoordinate, float duration) {
  return TweenAxis(object, kPosition, axis, worldCoordinate, duration);
}

Tween TweenLocalMove(Object& object, Vec3 position, float duration) {
  return TweenWhole(object, kLocalPosition, position, duration);
}

Tween TweenLocalMove(Object& object, Axis axis, float coordinate, float duration) {
  return TweenAxis(object, kLocalPosition, axis, coordinate, duration);
}

Tween TweenPath(Object& object, std::vector<Vec3> worldPoints, float duration) {
  return Plan(object, duration, [&object, points = std::move(worldPoints)]() mutable -> Poser {
    // The path has to begin where the object is when the tween starts. A point already there is
    // not doubled, as that would change the bend of the first span; an empty list becomes a single
    // point and the object stays put.
    if (points.empty() || points.front() != object.position()) {
      points.insert(points.begin(), object.position());
    }
    return [&object, path = PathByDistance(points)](float progress) {
      // Progress is scaled to distance: on a path of length 8, 0.25 reads at 2. Progress outside 0
      // to 1 is held at the path's ends.
      object.SetPosition(path.Evaluate(progress * path.endTime()));
    };
  });
}

Tween TweenScale(Object& object, Vec3 scale, float duration) {
  return TweenWhole(object, kScale, scale, duration);
}

Tween TweenScale(Object& object, float scale, float duration) {
  return TweenScale(object, Vec3(scale), duration);
}

Tween TweenScale(Object& object, Axis axis, float scale, float duration) {
  return TweenAxis(object, kScale, axis, scale, duration);
}

Tween TweenRotate(Object& object, Quat worldRotation, float duration) {
  return Turn(object, &Object::rotation, &Object::SetRotation, worldRotation, duration);
}

Tween TweenLocalRotate(Object& object, Quat rotation, float duration) {
  return Turn(object, &Object::localRotation, &Object::SetLocalRotation, rotation, duration);
}

Tween TweenEulerAngles(Object& object, Vec3 worldDegrees, float duration) {
  // Blends the angles as numbers, so from 0 to 270 about one axis it turns through 270 degrees,
  // where TweenRotate would go 90 the other way.
  return TweenWhole(object, kAngles, worldDegrees, duration);
}

Tween TweenLocalEulerAngles(Object& object, Vec3 degrees, float duration) {
  return TweenWhole(object, kLocalAngles, degrees, duration);
}

Tween TweenSpin(Object& object, Vec3 degrees, float duration) {
  // Going through angles allows full turns: 360 degrees spins once and ends at the rest rotation.
  // The curve is linear, so the ease set here alone shapes the movement.
  return Deflect(object, Curve3::Between(Vec3(0), degrees), duration).SetEase(Ease::OutQuad);
}

Tween PunchPosition(Object& object, Vec3 offset, float duration, Punch punch) {
  return Displace(object, kLocalPosition, PunchCurve(offset, duration, punch), duration);
}

Tween PunchScale(Object& object, Vec3 amount, float duration, Punch punch) {
  // The amount is added to the scale, not multiplied: 0.5 on a scale of 2 peaks at 2.5.
  return Displace(object, kScale, PunchCurve(amount, duration, punch), duration);
}

Tween PunchRotation(Object& object, Vec3 degrees, float duration, Punch punch) {
  return Deflect(object, PunchCurve(degrees, duration, punch), duration);
}

Tween ShakePosition(Object& object, Vec3 strength, float duration, Shake shake) {
  return Displace(object, kLocalPosition, ShakeCurve(strength, duration, shake), duration,
                  shake.snapping);
}

Tween ShakeScale(Object& object, Vec3 strength, float duration, Shake shake) {
  return Displace(object, kScale, ShakeCurve(strength, duration, shake), duration);
}

Tween ShakeRotation(Object& object, Vec3 degrees, float duration, Shake shake) {
  return Deflect(object, ShakeCurve(degrees, duration, shake), duration);
}

}  // namespace dorvent::engine
