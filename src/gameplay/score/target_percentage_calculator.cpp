/*
 * Keeps the IDs of the centre targets still whole and derives the cut share from how many remain.
 */
#include "gameplay/score/target_percentage_calculator.h"

#include <algorithm>
#include <cmath>

#include "core/events/game_events.h"

namespace dorvent::gameplay {
namespace {

constexpr float kCentreLineReach = 0.5f;
constexpr int kReportedPercentage = 90;

}  // namespace

void TargetPercentageCalculator::OnTargetReceivedHandler(core::ITargetable& target) {
  const Object& received = target.GetMyTarget();
  if (std::abs(received.position().x) >= kCentreLineReach) return;
  if (std::ranges::find(targetsOnLevel, received.id()) != targetsOnLevel.end()) return;
  targetsOnLevel.push_back(received.id());
  targetsCount = static_cast<int>(targetsOnLevel.size());
}

void TargetPercentageCalculator::OnTargetCutHandler(core::ITargetable& target) {
  // Targets never counted and repeated cuts end here, so below this targetsCount is at least 1.
  if (std::erase(targetsOnLevel, target.GetMyTarget().id()) == 0) return;
  const auto remaining = static_cast<float>(targetsOnLevel.size());
  // With four targets received, the first cut leaves three: 1 - 3 / 4 = 0.25.
  cutPercentage.SetMyValue(1 - remaining / static_cast<float>(targetsCount));
}

void TargetPercentageCalculator::OnGameSuccess() {
  Events().OnLevelCutPercentage.RaiseInt(kReportedPercentage);
}

}  // namespace dorvent::gameplay
