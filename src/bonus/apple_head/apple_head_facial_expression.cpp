/*
 * Runs the apple head's reactions: animator triggers for its moods, and routines that blink and
 * steer the eyes. StartTracking launches Blink and TrackPlayerPosition, and the latter starts
 * _ResetEyes once the knife reaches the end of the zone. Both of these write the same constraint
 * weights, so tracking ends right after that handover. OnTriggerEnter just reports the knife and
 * leaves it to the listeners to count a cut once.
 */
#include "bonus/apple_head/apple_head_facial_expression.h"

#include "core/config/remote_configuration.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/animation/shape_channels.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

/// The constraints' weight once the knife has reached the head.
constexpr float kCloseWeight = 0.25f;
/// What the knife's approach takes off the constraints' weight.
constexpr float kApproachFalloff = 1 - kCloseWeight;

}  // namespace

bool IsKnife(const Collider& collider) {
  const auto body = collider.body();
  return body && body->object().HasTag(gameplay::tags::kPlayer);
}

void AppleHeadFacialExpression::Smile() {
  // A frown blocks later smiles, but a smile does not block a frown, so a head cut after an apple
  // still shows.
  if (isSmiling || isFrowning) return;
  isSmiling = true;
  if (animator) animator->SetTrigger("Happy");
}

void AppleHeadFacialExpression::Frown() {
  if (std::exchange(isFrowning, true)) return;
  if (animator) animator->SetTrigger("Sad");
}

void AppleHeadFacialExpression::StartTracking() {
  if (animator) animator->SetTrigger("Shocked");
  StartRoutine(Blink());
  player = FindWithTag(gameplay::tags::kPlayer);
  if (!player) return;
  EyesFollow(*player);
  StartRoutine(TrackPlayerPosition(player));
}

void AppleHeadFacialExpression::EyesFollow(Object& source) {
  for (const auto& constraint : Constraints()) {
    constraint->AddSource(source, lookAtWeight);
    constraint->SetActive(true);
  }
}

void AppleHeadFacialExpression::OnTriggerEnter(Collider& other) {
  if (IsKnife(other)) headCutEvent.Invoke();
}

Routine AppleHeadFacialExpression::Blink() {
  float elapsed = 0;
  while (true) {
    co_await NextFrame();
    elapsed += Time::Delta();
    const float shut = blinkCurve.Evaluate(blinkDuration > 0 ? elapsed / blinkDuration : 1);
    if (meshRenderer) meshRenderer->SetWeight(kEyelids, shut * ShapeChannels::kFullWeight);
    if (elapsed >= blinkDuration) {
      co_await Seconds(CosmeticRng().Range(blinkWaitMin, blinkWaitMax));
      elapsed = 0;
    }
  }
}

Routine AppleHeadFacialExpression::TrackPlayerPosition(Handle<Object> knife) {
  if (!shockCollider) co_return;
  const Bounds zone = shockCollider->bounds();
  const float length = zone.max.z - zone.min.z;
  const float start = zone.min.z;
  while (knife) {
    // A zone without depth counts as already crossed, which also avoids a division by zero.
    const float w = length > 0 ? (knife->position().z - start) / length : 1;
    if (w >= 1) {
      SetConstraintWeights(kCloseWeight);
      StartRoutine(_ResetEyes());
      if (animator) animator->SetLayerWeight(1, 1);
      co_return;
    }
    // Full weight before the zone, then a straight fall towards 0.25 at its far end. In a zone
    // from z 10 to 14, a knife at 12 gives w 0.5 and a weight of 0.625.
    SetConstraintWeights(w < 0 ? 1 : 1 - kApproachFalloff * w);
    if (animator) animator->SetLayerWeight(1, std::max(w, 0.0f));
    co_await NextFrame();
  }
}

Routine AppleHeadFacialExpression::_ResetEyes() {
  const float duration = Remote().AppleheadConfig.EyesResetDuration;
  float elapsed = 0;
  // A duration of 0 skips the loop, and the weight drops to 0 at once. With 0.5 seconds, it is
  // 0.125 after 0.25 seconds.
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += Time::Delta();
    SetConstraintWeights(kCloseWeight - kCloseWeight * Clamp01(elapsed / duration));
  }
  SetConstraintWeights(0);
}

std::vector<Handle<LookAtConstraint>> AppleHeadFacialExpression::Constraints() const {
  // The eyes hang under the model, a sibling of the face, so the search starts at the parent. It
  // is repeated at each call, which means every frame while tracking.
  const Object* root = object().parent() ? object().parent() : &object();
  return root->GetComponentsInChildren<LookAtConstraint>(Inactive::Include);
}

void AppleHeadFacialExpression::SetConstraintWeights(float weight) const {
  for (const auto& constraint : Constraints())
    constraint->weight = weight;
}

}  // namespace dorvent::bonus
