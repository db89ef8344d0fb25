/*
 * Gathers keyframed tracks and timed events into a clip, and plays nothing itself. The builders
 * for parts and channels all end in AddTrack; those that take a curve of single numbers first turn
 * it into a curve of vectors. Each returns the clip, so that calls can be chained.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <utility>

namespace dorvent::engine {
namespace {

// Keeps the length above 0 even when a clip is made with 0 or a negative number.
constexpr float kShortestClip = 0.001f;

// Scales the direction by each key's value and keeps its time and ease. A value of 3 along (0, 2,
// 0) gives (0, 6, 0), so a direction that is not of unit length stretches the result.
Curve3 Along(Vec3 direction, const Curve& curve) {
  Curve3 result;
  for (const Key<float>& key : curve.keys()) {
    result.AddKey({key.time, direction * key.value, key.ease});
  }
  return result;
}

}  // namespace

AnimationClip::AnimationClip(float length) : length_(std::max(kShortestClip, length)) {}

AnimationClip& AnimationClip::Loop() {
  loops_ = true;
  return *this;
}

AnimationClip& AnimationClip::Position(std::string part, Curve3 offset) {
  return AddTrack(Property::Position, std::move(part), std::move(offset));
}

AnimationClip& AnimationClip::Slide(std::string part, Vec3 direction, const Curve& distance) {
  return Position(std::move(part), Along(direction, distance));
}

AnimationClip& AnimationClip::Rotation(std::string part, Curve3 degrees) {
  return AddTrack(Property::Rotation, std::move(part), std::move(degrees));
}

AnimationClip& AnimationClip::Turn(std::string part, Vec3 axis, const Curve& degrees) {
  return Rotation(std::move(part), Along(axis, degrees));
}

AnimationClip& AnimationClip::Stretch(std::string part, Curve3 factors) {
  return AddTrack(Property::Scale, std::move(part), std::move(factors));
}

// One factor for all axes: 1.3 becomes (1.3, 1.3, 1.3).
AnimationClip& AnimationClip::Scale(std::string part, const Curve& factor) {
  return Stretch(std::move(part), Along(Vec3(1), factor));
}

// The number travels in x, where a channel's track holds it; 0.5 becomes (0.5, 0, 0).
AnimationClip& AnimationClip::Channel(std::string name, const Curve& value) {
  return AddTrack(Property::Channel, std::move(name), Along(kRight, value));
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
  // A time outside the clip would never be passed, so it moves to the nearer end: 0.6 in a clip of
  // 0.4 seconds becomes 0.4.
  time = std::clamp(time, 0.0f, length_);
  // Looks for the first event that is strictly later, which keeps the list sorted and events of
  // equal time in the order they were added. With events at 0.1 and 0.3, another at 0.1 goes
  // between them.
  const auto later = std::find_if(events_.begin(), events_.end(),
                                  [time](const TimedEvent& event) { return event.time > time; });
  events_.insert(later, {time, std::move(name)});
  return *this;
}

// Appends without looking for an earlier track of the same part and property; both are kept, as
// such tracks add up.
AnimationClip& AnimationClip::AddTrack(Property property, std::string name, Curve3 curve) {
  tracks_.push_back({property, std::move(name), std::move(curve)});
  return *this;
}

}  // namespace dorvent::engine
