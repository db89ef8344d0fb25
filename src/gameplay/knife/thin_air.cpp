#include "gameplay/knife/thin_air.h"

#include <algorithm>
#include <cmath>

#include "core/physics/layers.h"
#include "engine/physics/collider.h"
#include "gameplay/knife/knife_tuning.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

namespace layer = core::layer;

/// One whole jump, from the top of which the blade still reaches the fruit on the track.
constexpr float kRoomOverTrack = 4.7f;
/// Enough to pass with the blade pointing down.
constexpr float kRoomOverObstacles = 6;
/// So little that the blade sweeps through the top of a stack.
constexpr float kRoomOverPrizes = 1.2f;
/// The air opens up no further than this before a thing, however tall it is.
constexpr float kApproach = 20;
/// A thing's full room begins this far before it.
constexpr float kRunUp = 5;
/// Before the run-up and behind the thing, its room shrinks by this much for each unit.
constexpr float kSlope = 0.4f;
/// However high the knife is, a tap gives a hop that can be seen.
constexpr float kLeastRise = 3;
/// Whatever is further above or below belongs to another level.
constexpr float kOtherLevel = 400;
/// A tap in the air this soon after the last jump gains the least, and from the second on as much
/// as any jump: in between it gains more the longer it waited. A jump is at its top after 0.45.
constexpr float kHurriedSeconds = 0.2f;
constexpr float kUnhurriedSeconds = 0.36f;
/// A hurried tap gets this share of the upward speed that would hold the height at its rhythm, so
/// that taps that come too fast sink, slowly.
constexpr float kHurriedShare = 0.7f;

float RoomOver(const Object& thing) {
  if (thing.HasTag(tags::kObstacle)) return kRoomOverObstacles;
  const bool prize = MaskOf(thing.layer()) & MaskOf(layer::kTarget, layer::kSensor);
  return prize ? kRoomOverPrizes : kRoomOverTrack;
}

}  // namespace

ThinAir::ThinAir(Vec3 from) : firstZ_(from.z), gravity_(Shared<KnifeTuning>().gravity) {
  ceilings_.fill(from.y - kOtherLevel);
  for (const auto& collider : FindAll<Collider>()) {
    const int itsLayer = collider->object().layer();
    if (MaskOf(itsLayer) & (layer::kWholeKnife | MaskOf(layer::kPieces))) continue;
    const Bounds bounds = collider->bounds();
    if (std::abs(bounds.min.y - from.y) > kOtherLevel) continue;

    const float room = RoomOver(collider->object());
    for (std::size_t i = 0; i < ceilings_.size(); ++i) {
      const float z = firstZ_ + static_cast<float>(i);
      if (z < bounds.min.z - kApproach) continue;
      const float sunk = kSlope * std::max({bounds.min.z - kRunUp - z, z - bounds.max.z, 0.0f});
      ceilings_[i] = std::max(ceilings_[i], bounds.max.y + room - sunk);
    }
  }
}

float ThinAir::LimitRise(float y, float z, float speed) const {
  const int last = static_cast<int>(ceilings_.size()) - 1;
  const float room = std::max(ceilings_[std::clamp(RoundToInt(z - firstZ_), 0, last)] - y, 0.0f);
  return std::min(speed, std::max(std::sqrt(2 * gravity_ * room), kLeastRise));
}

float ThinAir::LimitHurriedRise(float sinceLastJump, float riseBefore, float speed) const {
  const float hurried = kHurriedShare * gravity_ * sinceLastJump / 2;
  const float patience = (sinceLastJump - kHurriedSeconds) / (kUnhurriedSeconds - kHurriedSeconds);
  const float gained = Lerp(hurried, speed, std::clamp(patience, 0.0f, 1.0f));
  return std::min(speed, std::max(gained, riseBefore));
}

}  // namespace dorvent::gameplay
