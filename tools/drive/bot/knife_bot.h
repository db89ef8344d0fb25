#pragma once

#include <cstdint>
#include <vector>

#include "drive/bot/planner.h"

namespace dorvent::drive {

/// Plays the knife by deciding when to tap. It only ever looks at the game. One serves one level.
class KnifeBot final {
 public:
  explicit KnifeBot(BotGoal goal = BotGoal::Win) : goal_(goal) {}

  /// Ask before every frame of play. On true, a finger must go down on the play area in that frame.
  bool WantsTap();

 private:
  Flight Observe(const gameplay::KnifeMover& mover, std::int64_t step) const;
  bool PlanHolds(const Flight& now, std::int64_t step) const;
  void Replan(const gameplay::KnifeMover& mover, const Flight& now, std::int64_t step);

  BotGoal goal_;
  CourseView course_;
  Plan plan_;
  std::int64_t plannedAt_ = 0;
  std::vector<Flight>
      expected_;  ///< At each step from then on, for as long as the plan is trusted.
  std::int64_t lastTap_ = 0;
  /// Where and when the knife last got somewhere new.
  float milestone_ = 0;
  std::int64_t milestoneAt_ = -1;
};

}  // namespace dorvent::drive
