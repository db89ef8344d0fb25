#include "gameplay/knife/thin_air.h"

#include <algorithm>
#include <cmath>

#include "core/physics/layers.h"
#include "engine/physics/collider.h"
#include "gameplay/knife/knife_tuning.h"

namespace dorvent::gameplay {
namespace {

namespace layer = core::layer;

/// Above track and obstacles there is room for a jump and a half.
constexpr float kRoomOverCourse = 6;
/// Above a target there is only so much that the blade still reaches it.
constexpr float kRoomOverTargets = 2.2f;
/// The air opens up this far before a tall thing, which leaves time to climb.
constexpr float kApproach = 20;
/// Behind a tall thing it sinks by this much for each unit.
constexpr float kDescent = 0.4f;
/// However high the knife is, a tap gives a hop that can be seen.
constexpr float kLeastRise = 3;
/// Whatever is further above or below belongs to another level.
constexpr float kOtherLevel = 400;

}  // namespace

ThinAir::ThinAir(Vec3 from) : firstZ_(from.z), gravity_(Shared<KnifeTuning>().gravity) {
  ceilings_.fill(from.y - kOtherLevel);
  for (const auto& collider : FindAll<Collider>()) {
    const int itsLayer = collider->object().layer();
    if (MaskOf(itsLayer) & (layer::kWholeKnife | MaskOf(layer::kPieces))) continue;
    const Bounds bounds = collider->bounds();
    if (std::abs(bounds.min.y - from.y) > kOtherLevel) continue;

    const float room = itsLayer == layer::kTarget ? kRoomOverTargets : kRoomOverCourse;
    for (std::size_t i = 0; i < ceilings_.size(); ++i) {
      const float z = firstZ_ + static_cast<float>(i);
      if (z < bounds.min.z - kApproach) continue;
      const float sunk = kDescent * std::max(z - bounds.max.z, 0.0f);
      ceilings_[i] = std::max(ceilings_[i], bounds.max.y + room - sunk);
    }
  }
}

float ThinAir::LimitRise(float y, float z, float speed) const {
  const int last = static_cast<int>(ceilings_.size()) - 1;
  const float room = std::max(ceilings_[std::clamp(RoundToInt(z - firstZ_), 0, last)] - y, 0.0f);
  return std::min(speed, std::max(std::sqrt(2 * gravity_ * room), kLeastRise));
}

}  // namespace dorvent::gameplay
