/*
 * Lets stacked targets fall without giving them bodies. ReleaseAbove finds what rests on the given
 * bounds, enables a FallingTarget on each and climbs on from there; Update then lowers each one
 * separately until it meets a support that is not falling itself. Being enabled thus means still
 * hanging or falling, and both functions rely on it.
 */
#include "gameplay/cutting/falling_target.h"

#include "core/physics/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

namespace layer = core::layer;

/// Long enough for the knife and the halves to get out from under.
constexpr float kHangSeconds = 0.22f;
/// A target this near above another stands on it.
constexpr float kContactGap = 0.15f;
/// Neighbours that touch by less than this do not hold each other up.
constexpr float kInset = 0.04f;
constexpr float kFastest = 20;
constexpr LayerMask kSupports = MaskOf(layer::kDefault, layer::kSafeSpot, layer::kTarget);

// The lower limit keeps thin boxes from turning inside out: a thickness of 0.05 would give 0.025 -
// 0.04, so 0.01 is used.
Vec3 InsetHalfExtents(const Bounds& bounds) {
  return glm::max(bounds.size() / 2.0f - kInset, Vec3(kInset / 4));
}

}  // namespace

void FallingTarget::ReleaseAbove(const Bounds& support) {
  const Vec3 top(support.center().x, support.max.y, support.center().z);
  Vec3 reach = InsetHalfExtents(support);
  reach.y = kContactGap;

  for (const auto& above : Shared<Physics>().OverlapBox({top}, reach, {MaskOf(layer::kTarget)})) {
    const Bounds bounds = above->bounds();
    // The centre matters for thin supports. On one from 0 to 0.1, the gap alone would admit
    // bottoms above -0.05, and so a neighbour on the same floor; the centre raises that to 0.05.
    const bool standsOnIt = bounds.min.y > std::max(top.y - kContactGap, support.center().y);
    if (!standsOnIt || !above->object().HasTag(tags::kKnifeTarget) || above->body()) continue;
    const auto existing = above->object().GetComponent<FallingTarget>();
    // A target on two supports is reached twice; skipping it keeps its countdown from starting
    // over.
    if (existing && existing->enabled()) continue;

    auto& falling = above->object().GetOrAdd<FallingTarget>();
    falling.hang_ = kHangSeconds;
    falling.SetEnabled(true);
    ReleaseAbove(bounds);
  }
}

void FallingTarget::Update() {
  const auto collider = object().GetComponent<Collider>();
  if (!collider) return SetEnabled(false);
  hang_ -= Time::Delta();
  if (hang_ > 0) return;

  Physics& physics = Shared<Physics>();
  speed_ = std::min(speed_ - physics.gravity().y * Time::Delta(), kFastest);
  float drop = speed_ * Time::Delta();
  const Bounds bounds = collider->bounds();
  if (const auto below = physics.BoxCast({bounds.center()}, InsetHalfExtents(bounds), -kUp,
                                         drop + kInset, {kSupports})) {
    // The cast box is smaller by the inset, so it travels that much further before touching: a gap
    // of 0.1 is reported as 0.14.
    drop = std::max(below->distance - kInset, 0.0f);
    const auto carrier = below->collider->object().GetComponent<FallingTarget>();
    const bool carried = carrier && carrier->enabled();
    // On a support that is still falling, it takes over that speed and stays enabled, so the two
    // go down together.
    speed_ = carried ? carrier->speed_ : 0;
    SetEnabled(carried);
  }
  object().SetPosition(object().position() - kUp * drop);
}

}  // namespace dorvent::gameplay
