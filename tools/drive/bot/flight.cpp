/*
 * Foretells the knife's flight in steps of the physics clock, against the course that a CourseView
 * has surveyed. Tap changes a flight's velocity, and Step moves the knife, then passes whatever is
 * near to Meet, which hands contacts to Touch and overlaps of the handle to Bump. What changes is
 * kept in the Flight, so one model can serve many of them. A flight's step also picks the outline
 * that a moving thing is expected to have by then.
 */
#include "drive/bot/flight.h"

#include "gameplay/knife/blade_cut_trigger_reporter.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_tuning.h"

namespace dorvent::drive {
namespace {

using gameplay::KnifeCollisionChecker;
using Kind = CourseView::Kind;

constexpr float kStep = Time::kPhysicsStep;
constexpr int StepsIn(float seconds) {
  // Only positive durations come here, and std::lround is not constexpr.
  return static_cast<int>(seconds / kStep + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}
constexpr int kIgnoreSteps = StepsIn(KnifeCollisionChecker::kIgnoreAfterTap);
constexpr int kMemorySteps = StepsIn(gameplay::BladeCutTriggerReporter::kMemory);
constexpr int kStackRunSteps = StepsIn(0.1f);
constexpr int kKnockSteps = StepsIn(0.4f);

/// Colliders are a little larger than their outlines.
constexpr float kSkin = 0.012f;
/// The room that the bot likes to keep from a hazard, since it foresees nothing exactly.
constexpr float kCaution = 0.48f;
/// A finish block that is only grazed might be missed, and there is no way back.
constexpr float kSureLanding = 0.15f;

// Drops x: the flight is reckoned in the plane of z, along the course, and y, upwards.
Vec2 SideOf(Vec3 vector) {
  return {vector.z, vector.y};
}

bool Within(const Outline& outline, Vec2 min, Vec2 max, float room) {
  return outline.min().y < max.y + room && min.y < outline.max().y + room &&
         outline.min().x < max.x + room && min.x < outline.max().x + room;
}

/// Exact only below `room`.
Outline::Separation Measure(const Outline& part, const Outline& other, float room) {
  // Callers compare the distance with limits no greater than `room`, so returning `room` itself
  // means that nothing is near.
  if (other.empty() || !Within(part, other.min(), other.max(), room)) return {room};
  return part.SeparationFrom(other);
}

}  // namespace

FlightModel::FlightModel(const CourseView& course, const gameplay::KnifeMover& mover,
                         float frameSeconds)
    : course_(course),
      air_(mover.object().position()),
      takeOff_(SideOf(mover.TakeOffVelocity(frameSeconds))) {
  const auto& tuning = Shared<gameplay::KnifeTuning>();
  blade_ = Outline(tuning.blade.outline);
  handle_ = Outline(tuning.handle.outline);
  knockBack_ = SideOf(AngleAxis(tuning.knockBackAngle, kRight) * -kForward * tuning.knockBackSpeed);
  gravity_ = tuning.gravity;
  fastest_ = tuning.velocityClamp;
}

void FlightModel::Tap(Flight& flight) const {
  // Read before the next line clears it. A knife that leaves a rest is spared the limit on hurried
  // taps.
  const bool fromRest = flight.stuck;
  flight.stuck = flight.dropping = flight.shielded = flight.flip.cutting = false;
  flight.turning = true;
  flight.flip.Kick();
  float rise = air_.LimitRise(flight.position.y, flight.position.x, takeOff_.y);
  if (!fromRest) {
    const float sinceLastTap = static_cast<float>(flight.step - flight.lastTap) * kStep;
    rise = air_.LimitHurriedRise(sinceLastTap, flight.velocity.y, rise);
  }
  flight.velocity = {takeOff_.x, rise};
  flight.lastTap = flight.step;
}

void FlightModel::Step(Flight& flight) const {
  ++flight.step;
  // A stuck knife stays where it is but still meets things below, so a moving hazard can kill it.
  if (!flight.stuck) {
    if (flight.turning) {
      flight.rotation = flight.flip.Advance(flight.rotation, flight.rotation * kUp, kStep);
    }
    const float speed = glm::length(flight.velocity);
    // The clamp comes before gravity, so a falling knife may exceed it by one step's pull.
    if (speed > fastest_) flight.velocity *= fastest_ / speed;
    flight.velocity.y -= gravity_ * kStep;
    if (flight.dropping) flight.velocity.x = 0;
    flight.position += flight.velocity * kStep;
  }

  const Vec2 up = SideOf(flight.rotation * kUp);
  const Outline blade = blade_.Placed(flight.position, up);
  const Outline handle = handle_.Placed(flight.position, up);
  for (const CourseView::Thing* thing : course_.near(flight.position.x)) {
    // A cheap test first. The thing's bounds cover its whole foreseen way and its doubt, so only
    // the caution is added.
    if (!Within(blade, thing->min, thing->max, kCaution) &&
        !Within(handle, thing->min, thing->max, kCaution)) {
      continue;
    }
    if (thing->kind == Kind::Target && flight.cut[thing->number]) continue;

    Meet(flight, *thing, blade, handle);
  }

  // Once forgotten, the same thing counts as a new touch.
  if (flight.step - flight.lastTouch >= kMemorySteps) {
    flight.touchedId = 0;
    flight.shielded = false;
  }
  if (flight.step - flight.lastStackCut > kStackRunSteps) {
    flight.stackCuts = 0;
    flight.flip.cutting = false;
  }
}

void FlightModel::Meet(Flight& flight, const CourseView::Thing& thing, const Outline& blade,
                       const Outline& handle) const {
  const Outline& outline = thing.at(flight.step);
  // For an erratic thing 10 steps ahead, this is 0.48 + 1.6 = 2.08.
  const float room = kCaution + thing.doubt(flight.step);
  const float bladeGap = Measure(blade, outline, room).distance;
  const Outline::Separation handleGap = Measure(handle, outline, room);

  if (thing.kind == Kind::Hazard) {
    const float gap = std::min(bladeGap, handleGap.distance);
    if (gap < room) ++flight.closeCalls;
    // Overwrites a finish, while a finish below never overwrites a death, so the order in which
    // things are met does not matter.
    if (gap < kSkin) flight.end = Flight::End::Dead;
    return;
  }
  if (thing.kind == Kind::Finish) {
    // A block that is merely close counts too, and the lowest wins: a blade 0.2 deep in a 5 and
    // 0.1 away from a 2 gets at most 2. Only the deeper contact ends the flight.
    if (bladeGap < kSureLanding) flight.multiplier = std::min(flight.multiplier, thing.number);
    if (bladeGap < -kSureLanding && flight.end == Flight::End::None)
      flight.end = Flight::End::Finished;
  } else if (bladeGap < kSkin) {
    Touch(flight, thing);
  }
  // Asked after Touch, which may just have cut the target or stuck the knife. In both cases the
  // handle is not bumped.
  const bool gone = thing.kind == Kind::Target && flight.cut[thing.number];
  if (handleGap.distance < 0 && thing.solid && !gone && !flight.stuck) Bump(flight, handleGap);
}

void FlightModel::Touch(Flight& flight, const CourseView::Thing& thing) const {
  // Renewed at each step of contact, so the memory runs from the last one. The rest happens only
  // when the touched thing changes.
  flight.lastTouch = flight.step;
  if (std::exchange(flight.touchedId, thing.id) == thing.id) return;

  if (thing.kind == Kind::Target) {
    flight.cut[thing.number] = true;
    ++flight.cuts;
    flight.shielded = true;
    if (!thing.inStack) return;
    flight.lastStackCut = flight.step;
    // Equality makes the drop start once in a run of cuts, not again at each further one.
    if (++flight.stackCuts == KnifeCollisionChecker::kCutsToDrop) {
      flight.dropping = flight.flip.cutting = true;
      flight.flip.quaternionRotspeed = flight.flip.onCutQuaternionRotSpeed;
    }
  } else if (thing.kind == Kind::SafeSpot && flight.step - flight.lastTap > kIgnoreSteps) {
    flight.stuck = true;
    flight.turning = false;
    flight.velocity = {};
  }
}

void FlightModel::Bump(Flight& flight, Outline::Separation overlap) const {
  ++flight.bumps;
  // The distance is negative here, so this moves the knife out along `away`. The next line removes
  // only the speed into the thing: with `away` (0, 1), a velocity of (3, -5) becomes (3, 0).
  flight.position -= overlap.away * overlap.distance;
  flight.velocity -= overlap.away * std::min(glm::dot(flight.velocity, overlap.away), 0.0f);
  // After a recent cut or tap the knife is pushed out but not thrown back.
  if (flight.shielded || flight.step - flight.lastTap <= kIgnoreSteps) return;
  if (flight.step - flight.lastKnock <= kKnockSteps) return;
  flight.lastKnock = flight.step;
  flight.velocity = knockBack_;
}

}  // namespace dorvent::drive
