/*
 * Records where an object has been and turns that into ribbon points. Each LateUpdate ages and
 * blows the stored samples, adds one at the front through Extend if the object has moved far
 * enough, and drops those no longer needed at the back. When drawn, points() works out the ribbon
 * afresh and cuts its tail to the exact age.
 */
#include "engine/render/trail.h"

namespace dorvent::engine {
namespace {

/// Shorter steps have no reliable direction.
constexpr float kLeastStep = 0.03f;

}  // namespace

std::vector<RibbonPoint> Trail::points() const {
  std::vector<RibbonPoint> points;
  for (const Sample& sample : samples_) {
    RibbonPoint point = sample.point;
    point.along = InverseLerp(0, seconds, sample.age);
    // With `seconds` at 0.4 and neighbours aged 0.3 and 0.5, the share is 0.5 and the tail ends
    // midway.
    if (sample.age > seconds && !points.empty()) {
      // The tail ends between two samples, so that it shortens smoothly.
      const float share = InverseLerp(points.back().along * seconds, sample.age, seconds);
      point.position = Lerp(points.back().position, point.position, share);
      point.distance = Lerp(points.back().distance, point.distance, share);
    }
    points.push_back(point);
  }
  return points;
}

void Trail::AddTo(DrawList& list) const {
  AddRibbon(list, style, points(), scale(), order);
}

void Trail::CopyLookTo(Object& copy) const {
  auto& twin = copy.Add<Trail>();
  twin.style = style;
  twin.seconds = seconds;
  twin.across = across;
  twin.drift = drift;
  twin.unscaledTime = unscaledTime;
  twin.emitting = emitting;
  twin.order = order;
  twin.SetEnabled(enabled());
}

void Trail::LateUpdate() {
  const float delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  const Vec3 blown = drift * scale() * delta;
  for (Sample& sample : samples_) {
    sample.age += delta;
    sample.point.position += blown;
  }
  if (!std::exchange(wasEmitting_, emitting) && emitting) Clear();
  if (emitting) Extend();
  // One sample at or past the end must stay, because points() needs it to place the tail.
  while (samples_.size() > 1 && samples_[samples_.size() - 2].age >= seconds)
    samples_.pop_back();
}

void Trail::Extend() {
  const Mat4 matrix = object().drawnMatrix();
  RibbonPoint point{.position = matrix[3], .across = Normalized(matrix * Vec4(across, 0))};
  if (!samples_.empty()) {
    const RibbonPoint& last = samples_.front().point;
    const float step = glm::distance(last.position, point.position);
    if (step <= kLeastStep * scale()) {
      // Had it aged while resting, the tail would be cut right behind the object as it sets off.
      if (samples_.size() == 1) samples_.front().age = 0;  // At rest, ready to set off.
      return;
    }
    point.distance = last.distance + step;
  }
  samples_.push_front({point});
}

}  // namespace dorvent::engine
