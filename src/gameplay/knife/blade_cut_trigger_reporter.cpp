/*
 * Boils the blade's repeated trigger contacts down to one report per object, which goes to the
 * knife's collision checker as a cut first and as a landing or hazard second.
 */
#include "gameplay/knife/blade_cut_trigger_reporter.h"

#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "gameplay/knife/knife_collision_checker.h"

namespace dorvent::gameplay {
namespace {

constexpr float kArmingDelay = 1.1f;

}  // namespace

void BladeCutTriggerReporter::OnCreate() {
  CallAfter(kArmingDelay,
            [myColider = object().GetComponent<Collider>()] { myColider->SetEnabled(true); });
}

void BladeCutTriggerReporter::OnEnable() {
  kcc = object().GetComponentInParent<KnifeCollisionChecker>();
}

void BladeCutTriggerReporter::OnTriggerStay(Collider& other) {
  if (Values().gameOver.Value) return;

  reset_.Stop();
  // Each contact restarts this timer, so the id is forgotten only after a spell without contact.
  reset_ = CallAfter(kMemory, [this] {
    instanceId = 0;
    kcc->ExitedColiders();
  });

  if (other.object().id() == instanceId) return;
  instanceId = other.object().id();
  // CheckCut may slice the object apart, so the handle shows whether the collider is still there.
  const Handle<Collider> touched = other;
  kcc->CheckCut(other);
  if (touched) kcc->ReportCut(other);
}

}  // namespace dorvent::gameplay
