#include "drive/bot/course_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bonus/tap_tap/tap_tap_minigame_end.h"
#include "core/physics/layers.h"
#include "engine/physics/physics.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/knife/landing_spots.h"
#include "gameplay/tags.h"

namespace dorvent::drive {
namespace {

namespace tags = gameplay::tags;
using Kind = CourseView::Kind;

constexpr float kReachBehind = 8;
constexpr float kReachVertical = 150;
/// Half the width of the lane that the knife sweeps, and of that in which things may swing into it.
constexpr float kLane = 0.15f;
constexpr float kWideLane = 8;
/// No part of the knife, or of the room that it likes to keep, is farther from its pivot.
constexpr float kKnifeReach = 3.2f;
constexpr int kStepsBetweenSearches = 60;
/// A cycle is at least this long, and is recognised by this many steps of it.
constexpr int kShortestCycle = 30;
constexpr int kCycleSample = 12;
constexpr float kSamePose = 0.25f;
constexpr float kStill = 1e-4f;
constexpr int kLongestWatch = 480;
constexpr int kLongestTrack = 1200;
constexpr float kDoubtPerStep = 0.16f;
constexpr float kGreatestDoubt = 7;

constexpr LayerMask kCourseLayers = ~(core::layer::kWholeKnife | MaskOf(core::layer::kPieces));

std::optional<Kind> KindOf(const Collider& collider) {
  const Object& object = collider.object();
  if (object.HasTag(tags::kKnifeTarget)) return Kind::Target;
  if (object.HasTag(tags::kSafeSpot)) return Kind::SafeSpot;
  if (object.HasTag(tags::kFinish) || object.HasTag(tags::kKnivesThrowTarget)) return Kind::Finish;
  if (object.HasTag(tags::kGroundDeath) || object.HasTag(tags::kObstacle)) return Kind::Hazard;
  // A hand that catches whatever reaches it ends the course as a finish does.
  if (object.GetComponent<bonus::TapTapMinigameEndHand>()) return Kind::Finish;
  if (collider.isTrigger()) return std::nullopt;
  return Kind::Wall;
}

/// Empty if the shape is not in the knife's lane.
Outline SideView(const PlacedShape& shape) {
  const Bounds bounds = shape.bounds();
  if (bounds.min.x > kLane || bounds.max.x < -kLane) return {};
  std::array<Vec2, Outline::kMaxCorners> corners;
  for (int i = 0; i < Outline::kMaxCorners; ++i) {
    const float angle = 2 * kPi * (i + 0.5f) / Outline::kMaxCorners;
    const Vec3 corner = shape.FarthestPoint({0, std::sin(angle), std::cos(angle)});
    corners[i] = {corner.z, corner.y};
  }
  return Outline(corners);
}

float Shift(const Pose& a, const Pose& b) {
  return glm::distance(a.position, b.position);
}

float Turn(const Pose& a, const Pose& b) {
  constexpr float kArm = 2;
  return kArm * (glm::distance(a.rotation * kUp, b.rotation * kUp) +
                 glm::distance(a.rotation * kForward, b.rotation * kForward));
}

/// How many steps ago the track was most as it is now by that measure, if it ever was. What never
/// changes repeats at every step.
std::optional<int> CycleOf(const std::vector<Pose>& poses,
                           float (*measure)(const Pose&, const Pose&)) {
  const auto asNow = [&](const Pose& pose) { return measure(pose, poses.back()) < kStill; };
  if (std::ranges::all_of(poses, asNow)) return 1;

  const int now = static_cast<int>(poses.size()) - 1;
  std::optional<int> cycle;
  float best = kSamePose;
  bool left = false;
  for (int back = 1; back + kCycleSample <= now; ++back) {
    const float difference = measure(poses[now], poses[now - back]) +
                             measure(poses[now - kCycleSample], poses[now - back - kCycleSample]);
    left = left || difference > 2 * kSamePose;
    if (left && back >= kShortestCycle && difference < best) {
      best = difference;
      cycle = back;
    }
  }
  return cycle;
}

}  // namespace

const Outline& CourseView::Thing::at(int step) const {
  return outlines[std::min<std::size_t>(step, outlines.size() - 1)];
}

float CourseView::Thing::doubt(int step) const {
  return erratic ? std::min(kDoubtPerStep * step, kGreatestDoubt) : 0;
}

void CourseView::Watch(std::int64_t step) {
  if (watchedStep_ < 0 || step / kStepsBetweenSearches != watchedStep_ / kStepsBetweenSearches) {
    FindMovers();
  }
  const std::int64_t steps = watchedStep_ < 0 ? 1 : step - watchedStep_;
  watchedStep_ = step;

  std::erase_if(tracks_, [](const auto& entry) { return !entry.second.collider; });
  for (auto& [id, track] : tracks_) {
    const Pose now = track.collider->placed().pose;
    const Pose before = track.poses.empty() ? now : track.poses.back();
    for (int i = 1; i <= steps; ++i) {
      track.poses.push_back(i < steps ? Between(before, now, 1.0f * i / steps) : now);
    }
    if (std::ssize(track.poses) > 2 * kLongestTrack) {
      track.poses.erase(track.poses.begin(), track.poses.end() - kLongestTrack);
    }
  }
}

void CourseView::Survey(Vec2 knife, int steps) {
  const float length = kReachBehind + kReachAhead;
  firstColumn_ = knife.x - kReachBehind;
  const Pose middle{{0, knife.y, firstColumn_ + length / 2}};
  const auto colliders = Shared<Physics>().OverlapBox(
      middle, {kWideLane, kReachVertical, length / 2}, {kCourseLayers, /*withTriggers=*/true});

  things_.clear();
  top_ = bottom_ = knife.y;
  worthWatching_ = false;
  int targets = 0;
  for (const Handle<Collider>& collider : colliders) {
    const std::optional<Kind> kind = KindOf(*collider);
    if (!kind || (kind == Kind::Target && targets == kMaxTargets)) continue;
    const Object& object = collider->object();
    Thing thing{.kind = *kind, .id = object.id(), .solid = !collider->isTrigger()};

    Foresee(thing, *collider, steps);
    Bounds around;
    for (const Outline& outline : thing.outlines) {
      if (outline.empty()) continue;
      around.Include(Vec3(outline.min(), 0));
      around.Include(Vec3(outline.max(), 0));
    }
    if (around.empty()) continue;
    thing.min = around.min - thing.doubt(steps);
    thing.max = around.max + thing.doubt(steps);

    if (kind == Kind::Target) {
      thing.number = targets++;
      thing.inStack = gameplay::StandsInStack(object);
    } else if (const auto slab = object.GetComponent<gameplay::FinishSlab>()) {
      thing.number = slab->multiplier();
    }
    if (kind == Kind::Hazard && thing.erratic) {
      worthWatching_ |= std::ssize(tracks_.at(collider->id()).poses) < kLongestWatch;
    }
    top_ = std::max(top_, thing.max.y);
    bottom_ = std::min(bottom_, thing.min.y);
    things_.push_back(std::move(thing));
  }

  columns_.assign(static_cast<std::size_t>(length) + 1, {});
  for (const Thing& thing : things_) {
    const int first = std::max(FloorToInt(thing.min.x - kKnifeReach - firstColumn_), 0);
    const int last =
        std::min(FloorToInt(thing.max.x + kKnifeReach - firstColumn_), static_cast<int>(length));
    for (int column = first; column <= last; ++column) {
      columns_[column].push_back(&thing);
    }
  }
}

const std::vector<const CourseView::Thing*>& CourseView::near(float z) const {
  const int last = static_cast<int>(columns_.size()) - 1;
  return columns_[std::clamp(FloorToInt(z - firstColumn_), 0, last)];
}

/// Targets are left out: there are many, and one that falls does so only once.
void CourseView::FindMovers() {
  for (const Handle<Collider>& collider : FindAll<Collider>()) {
    if (!HasLayer(kCourseLayers, collider->object().layer())) continue;
    const std::optional<Kind> kind = KindOf(*collider);
    if (kind && kind != Kind::Target) tracks_.try_emplace(collider->id(), Track{collider});
  }
}

void CourseView::Foresee(Thing& thing, const Collider& collider, int steps) const {
  PlacedShape shape = collider.placed();
  thing.outlines = {SideView(shape)};
  const auto track = tracks_.find(collider.id());
  if (track == tracks_.end() || track->second.poses.size() < 2) return;
  const std::vector<Pose>& past = track->second.poses;
  const int known = static_cast<int>(past.size());

  // Apart, since a thing that spins as it slides may never be in the same pose twice.
  const std::optional<int> shifts = CycleOf(past, Shift);
  const std::optional<int> turns = CycleOf(past, Turn);
  if (shifts == 1 && turns == 1) return;

  if (shifts && turns) {
    for (int step = 0; step < steps; ++step) {
      shape.pose = {past[known - *shifts + step % *shifts].position,
                    past[known - *turns + step % *turns].rotation};
      thing.outlines.push_back(SideView(shape));
    }
  } else {
    // It has not come round yet, so it is expected to go on as it is going.
    thing.erratic = true;
    const Quat turn = past[known - 1].rotation * glm::conjugate(past[known - 2].rotation);
    const Pose stride{past[known - 1].position - turn * past[known - 2].position, turn};
    for (int step = 0; step < steps; ++step) {
      shape.pose = stride * shape.pose;
      thing.outlines.push_back(SideView(shape));
    }
  }
}

}  // namespace dorvent::drive
