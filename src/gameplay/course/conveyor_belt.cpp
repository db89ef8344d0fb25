/*
 * Each frame moves what the last search found and then searches again, so a thing that reaches the
 * box is first carried one frame later. Once stopped, it does neither.
 */
#include "gameplay/course/conveyor_belt.h"

#include <algorithm>

#include "core/objects/visuals.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/cutting/conveyable.h"

namespace dorvent::gameplay {

void ConveyorBelt::Update() {
  if (conveyorBeltStop) return;
  for (const Handle<Object>& carried : activeTransforms) {
    // The object may have been destroyed since it was found.
    if (carried) carried->SetPosition(carried->position() + velocity() * Time::Delta());
  }
  FindLoad();
}

void ConveyorBelt::FindLoad() {
  const Pose pose{object().position() + kUp * yOverlapOffsetPosition, object().rotation()};
  // A size of 5 with a coefficient of 0.5 gives a half extent of 2.5, which is just the visible
  // size.
  const Vec3 halfExtents =
      core::GetMaxBoundsOmniKnowing(object()).size() * overlapBoxCoefficient + overLapBoxOffset;
  const QueryFilter filter{.layers = layer, .withTriggers = true};

  activeTransforms.clear();
  for (const auto& collider : Shared<Physics>().OverlapBox(pose, halfExtents, filter)) {
    const auto conveyable = collider->object().GetComponentInParent<IConveyable>();
    if (!conveyable) continue;
    const Handle<Object> carried = conveyable->GetMyTransform();
    // An object with several colliders turns up several times, and would be moved once for each.
    if (std::ranges::count(activeTransforms, carried) == 0) activeTransforms.push_back(carried);
  }
}

}  // namespace dorvent::gameplay
