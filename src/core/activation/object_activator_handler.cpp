/*
 * Passes trigger contacts on to the IActivatable of the touched object, and ignores objects
 * without one. Under the A/B test, a routine also stretches the box along z and eases it back.
 */
#include "core/activation/object_activator_handler.h"

#include "core/activation/activatable.h"
#include "core/features/game_ab_tests.h"
#include "core/math/vectors.h"
#include "engine/physics/collider.h"

namespace dorvent::core {
namespace {

constexpr float kWholeCourseDepth = 1000;
constexpr float kShrinkSeconds = 3;

}  // namespace

void ObjectActivatorHandler::OnStart() {
  if (ABTests().UseCutPercentageProgressionUnlock.CheckABTestPass()) {
    StartRoutine(ShrinkFromWholeCourse());
  }
}

void ObjectActivatorHandler::OnTriggerEnter(Collider& other) {
  if (const auto target = other.object().GetComponent<IActivatable>()) target->ActivateMe();
}

void ObjectActivatorHandler::OnTriggerExit(Collider& other) {
  if (const auto target = other.object().GetComponent<IActivatable>()) target->DeactivateMe();
}

Routine ObjectActivatorHandler::ShrinkFromWholeCourse() {
  const Handle<BoxCollider> bc = object().GetComponent<BoxCollider>();
  const Vec3 ownSize = bc->size();
  for (float time = 0; time < kShrinkSeconds; time += Time::Delta()) {
    // The depth falls linearly: a box 10 deep is 505 deep after 1.5 of the 3 seconds.
    bc->SetSize(WithZ(ownSize, Lerp(kWholeCourseDepth, ownSize.z, time / kShrinkSeconds)));
    co_await NextFrame();
  }
  // The loop ends without reaching a factor of 1, so the exact size is set here.
  bc->SetSize(ownSize);
}

}  // namespace dorvent::core
