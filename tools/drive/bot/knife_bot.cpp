#include "drive/bot/knife_bot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/values/game_values.h"
#include "gameplay/course/conveyor_belt.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/knife/blade_cut_trigger_reporter.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"

namespace dorvent::drive {
namespace {

using gameplay::BladeCutTriggerReporter;
using gameplay::KnifeMover;

/// A plan is followed for this many steps, unless the knife strays this far from it.
constexpr int kTrustedSteps = 48;
constexpr float kStray = 0.2f;
/// After this many seconds without getting this much farther, it takes ever greater risks.
constexpr float kPatience = 5;
constexpr float kMilestoneSpacing = 8;
constexpr float kHopeless = 20;
constexpr int kLongAgo = -1000;

std::int64_t StepsSoFar() {
  return std::llround(Time::Precise().game / Time::kPhysicsStep - Time::StepFraction());
}

/// Whether a tap would move the knife, and its blade would cut.
bool CanPlay(const KnifeMover& mover) {
  const auto blade = mover.object().GetComponentInChildren<BladeCutTriggerReporter>();
  return Time::Scale() > 0 && !Values().gameOver.Value && !mover.totallyStopped() &&
         mover.object().GetComponent<gameplay::KnifeStopper>()->listening() &&
         (blade->object().GetComponent<Collider>()->enabled() || !mover.myRigid->isKinematic());
}

bool IsThrowAwaited() {
  return std::ranges::any_of(FindAll<gameplay::SpinWheelEndgameKnifeControll>(),
                             [](const auto& end) { return end->readyToThrow(); });
}

/// There is no getting ahead on a belt: it hops whenever it has been carried back to the near half.
/// Nothing if the knife is not over one.
std::optional<bool> HopsOnBelt(const KnifeMover& mover) {
  const auto belt = Find<gameplay::ConveyorBelt>();
  if (!belt) return std::nullopt;
  const Bounds band = belt->object().GetComponent<Collider>()->bounds();
  const float z = mover.object().position().z;
  if (z < band.min.z) return std::nullopt;
  return mover.myRigid->isKinematic() && z < band.center().z;
}

}  // namespace

bool KnifeBot::WantsTap() {
  const std::int64_t step = StepsSoFar();
  course_.Watch(step);
  if (IsThrowAwaited()) return true;
  const Handle<KnifeMover> mover = Find<KnifeMover>();
  if (!mover || !CanPlay(*mover)) return false;

  if (const std::optional<bool> hop = HopsOnBelt(*mover); hop && goal_ == BotGoal::Win) return *hop;

  const Flight now = Observe(*mover, step);
  if (!PlanHolds(now, step)) Replan(*mover, now, step);

  const std::size_t beat = (step - plannedAt_) / Plan::kBeatSteps;
  if (!plan_.taps[beat]) return false;
  plan_.taps[beat] = false;
  lastTap_ = step;
  return true;
}

Flight KnifeBot::Observe(const KnifeMover& mover, std::int64_t step) const {
  const Object& knife = mover.object();
  const RigidBody& body = *mover.myRigid;
  Flight flight{
      .position = {knife.position().z, knife.position().y},
      .velocity = {body.velocity().z, body.velocity().y},
      .rotation = knife.rotation(),
      .flip = mover.flip,
      .stuck = body.isKinematic(),
      .turning = !mover.stopped(),
      .dropping = body.constraints() == gameplay::kCuttingConstraints,
      .lastTap = SaturateToInt(lastTap_ - step),
      .lastStackCut = mover.flip.cutting ? 0 : kLongAgo,
      .lastKnock = kLongAgo,
      .touchedId = knife.GetComponentInChildren<BladeCutTriggerReporter>()->lastReported()};

  // What cannot be seen of the knife is taken to be as the last plan expected.
  const int elapsed = SaturateToInt(step - plannedAt_);
  if (elapsed < std::ssize(expected_)) {
    const Flight& expected = expected_[elapsed];
    flight.shielded = expected.shielded;
    flight.stackCuts = expected.stackCuts;
    flight.lastStackCut = std::max(flight.lastStackCut, expected.lastStackCut - elapsed);
    flight.lastKnock = expected.lastKnock - elapsed;
  }
  return flight;
}

bool KnifeBot::PlanHolds(const Flight& now, std::int64_t step) const {
  const std::int64_t elapsed = step - plannedAt_;
  if (elapsed >= std::min<std::int64_t>(kTrustedSteps, std::ssize(expected_))) return false;
  return glm::distance(now.position, expected_[elapsed].position) < kStray;
}

void KnifeBot::Replan(const KnifeMover& mover, const Flight& now, std::int64_t step) {
  course_.Survey(now.position, Plan::kSteps);
  const FlightModel model(course_, mover, Time::Delta());
  if (milestoneAt_ < 0 || std::abs(now.position.x - milestone_) > kMilestoneSpacing) {
    milestone_ = now.position.x;
    milestoneAt_ = step;
  }
  const float stalled = std::max((step - milestoneAt_) * Time::kPhysicsStep - kPatience, 0.0f);
  if (now.stuck && goal_ == BotGoal::Win && course_.worthWatching()) {
    plan_ = {};
    milestoneAt_ = step;
  } else {
    // The knife cannot go back: a dead end is left by dying, and a harmless level by winning it.
    const BotGoal opposite = goal_ == BotGoal::Win ? BotGoal::Die : BotGoal::Win;
    const BotGoal goal = stalled > kHopeless ? opposite : goal_;
    plan_ = MakePlan(now, model, course_, {goal, 1 + stalled * stalled});
  }
  plannedAt_ = step;

  expected_.clear();
  for (Flight flight = now; flight.step < kTrustedSteps + Plan::kBeatSteps; model.Step(flight)) {
    expected_.push_back(flight);
    const bool onBeat = flight.step % Plan::kBeatSteps == 0;
    if (onBeat && plan_.taps[flight.step / Plan::kBeatSteps]) model.Tap(flight);
  }
}

}  // namespace dorvent::drive
