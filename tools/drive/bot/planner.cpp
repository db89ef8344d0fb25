#include "drive/bot/planner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace dorvent::drive {
namespace {

/// No faster than a thumb.
constexpr int kStepsBetweenTaps = 12;
constexpr std::size_t kBeamWidth = 90;
/// Of flights that are this near, and were last tapped at the same time, only the best is followed.
constexpr float kCellHeight = 1.6f;
constexpr float kCellLength = 3;
/// To fall into a narrow gap takes a finer aim than to win.
constexpr float kFineCellLength = 0.35f;
constexpr std::size_t kFineBeamWidth = 1000;
/// There is no point in flying higher than this above everything, or lower below it.
constexpr float kHeadroom = 6;

// What things are worth, in cuts.
constexpr float kPerUnitAhead = 0.15f;
constexpr float kPerTap = -0.03f;
constexpr float kPerBump = -0.6f;
constexpr float kPerCloseCall = -1;
constexpr float kPerDoubledFinish = 4;
constexpr float kPerStepToTheEnd = -0.02f;
/// A plan that has to end at rest may have led into a dead end.
constexpr float kCornered = -3;
constexpr float kGoal = 1000;

struct Candidate {
  Flight flight;
  Plan plan;
  float wayMade = 0;  ///< Summed over the beats.
  float worth = 0;
  std::tuple<int, int, int> cell;
};

float Worth(const Candidate& candidate, const Flight& start, Wishes wishes) {
  const BotGoal goal = wishes.goal;
  const Flight& flight = candidate.flight;
  // The way made so far, on average, counts too: otherwise it would always do to wait a little
  // first.
  const float progress = flight.position.x - start.position.x + candidate.wayMade / Plan::kBeats;
  float merit = kPerTap * static_cast<float>(candidate.plan.taps.count());
  if (goal == BotGoal::Win) {
    merit += flight.cuts + kPerBump * flight.bumps + kPerCloseCall * flight.closeCalls;
  }
  if (flight.end == Flight::End::None) {
    const bool cornered = flight.step == Plan::kSteps && flight.stuck;
    return merit + wishes.haste * kPerUnitAhead * progress + (cornered ? kCornered : 0);
  }

  const bool reached = (flight.end == Flight::End::Finished) == (goal == BotGoal::Win);
  // When all is lost, the latest end leaves the most room for luck.
  if (!reached) return -kGoal + flight.step;
  if (goal == BotGoal::Die) return kGoal - flight.step;
  return kGoal + merit + kPerStepToTheEnd * flight.step +
         kPerDoubledFinish * std::log2(std::max(flight.multiplier, 1));
}

/// Keeps the best of each cell, and of those first the best at each height, since climbing pays
/// only later.
void Thin(std::vector<Candidate>& candidates, std::vector<Candidate>& beam, std::size_t width) {
  std::vector<const Candidate*> ranked;
  for (const Candidate& candidate : candidates) {
    ranked.push_back(&candidate);
  }
  std::ranges::stable_sort(ranked, std::greater(), &Candidate::worth);

  beam.clear();
  const auto admit = [&](auto alike) {
    for (const Candidate* candidate : ranked) {
      if (beam.size() == width) return;
      const auto isAlike = [&](const Candidate& kept) { return alike(kept.cell, candidate->cell); };
      if (std::ranges::none_of(beam, isAlike)) beam.push_back(*candidate);
    }
  };
  admit([](const auto& a, const auto& b) { return std::get<0>(a) == std::get<0>(b); });
  admit(std::equal_to());
}

}  // namespace

Plan MakePlan(const Flight& start, const FlightModel& model, const CourseView& course,
              Wishes wishes) {
  std::vector<Candidate> beam{{start}};
  std::vector<Candidate> next;
  Candidate best{.worth = -2 * kGoal};

  const bool fine = wishes.goal == BotGoal::Die;
  const float cellLength = fine ? kFineCellLength : kCellLength;

  const auto follow = [&](Candidate candidate) {
    Flight& flight = candidate.flight;
    for (int i = 0; i < Plan::kBeatSteps && flight.end == Flight::End::None; ++i) {
      model.Step(flight);
    }
    if (flight.position.y < course.bottom() - kHeadroom) flight.end = Flight::End::Dead;
    candidate.wayMade += flight.position.x - start.position.x;
    candidate.worth = Worth(candidate, start, wishes);
    candidate.cell = {FloorToInt(flight.position.y / kCellHeight),
                      FloorToInt(flight.position.x / cellLength),
                      flight.stuck ? -1 : (flight.step - flight.lastTap) / Plan::kBeatSteps};
    if (flight.end == Flight::End::None && flight.step < Plan::kSteps) {
      next.push_back(candidate);
    } else if (candidate.worth > best.worth) {
      best = candidate;
    }
  };

  for (int beat = 0; beat < Plan::kBeats; ++beat) {
    next.clear();
    for (Candidate& candidate : beam) {
      follow(candidate);
      Flight& flight = candidate.flight;
      if (flight.step - flight.lastTap < kStepsBetweenTaps) continue;
      if (flight.position.y > course.top() + kHeadroom) continue;
      model.Tap(flight);
      candidate.plan.taps[beat] = true;
      follow(candidate);
    }
    Thin(next, beam, fine ? kFineBeamWidth : kBeamWidth);
  }
  return best.plan;
}

}  // namespace dorvent::drive
