/*
 * Moves the gift box's visible parts: its pop, its shake and the sparks behind it. The pop is a
 * round trip through the animator, started by a trigger and finished when the clip calls back.
 * Shake and sparks are worked out afresh each frame.
 */
#include "liveops/giftbox/giftbox_view.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/ui/particles.h"

namespace dorvent::liveops {

void GiftboxView::SetTrailEnabled(bool enabled) {
  if (trailRenderer) trailRenderer->SetActive(enabled);
}

// The new promise is in place before the trigger is set, because OnPop resolves whichever one
// popPromise then holds.
Promise GiftboxView::PlayPopAnimation() {
  popPromise = Promise();
  animator->SetTrigger(PopProperty);
  return popPromise;
}

void GiftboxView::OnPop() {
  for (const Handle<ui::Particles>& particles : popParticles) {
    particles->object().SetActive(true);
    particles->Play();
  }
  popPromise.Resolve();
}

void GiftboxView::Update() {
  if (shakeAmount <= 0 || !shakeTransform) return;
  const float t = Time::Now() * shakeSpeed;
  const float a = shakeAmount * shakeIntensity;
  shakeTransform->SetLocalPosition(
      Vec3(std::sin(t) * a, std::cos(t + 0.5f) * a, std::sin(t + 0.75f) * a));
}

void GiftTrail::OnEnable() {
  samples_.clear();
  for (const Handle<Object>& spark : sparks) {
    spark->SetActive(false);
  }
}

// Samples are kept for 0.035 * 9 = 0.315 seconds, one spacing more than the last spark's age of
// 0.28. As the newest is last, the scan ends on the youngest sample that is old enough.
void GiftTrail::LateUpdate() {
  const Object* flier = object().parent();
  if (!flier) return;
  const float now = Time::UnscaledNow();
  samples_.push_back({flier->position(), now});
  const float reach = kSpacing * (kSparks + 1);
  std::erase_if(samples_, [now, reach](const Sample& s) { return now - s.time > reach; });

  // Each spark sits where the box was a little while ago, and is gone once the box stands still.
  for (int i = 0; i < std::ssize(sparks); ++i) {
    const float age = kSpacing * static_cast<float>(i + 1);
    const Sample* at = nullptr;
    for (const Sample& sample : samples_) {
      if (now - sample.time >= age) at = &sample;
    }
    Object& spark = *sparks[i];
    const bool moved = at && glm::distance(at->position, flier->position()) > 1;
    spark.SetActive(moved);
    if (moved) spark.SetPosition(at->position);
  }
}

}  // namespace dorvent::liveops
