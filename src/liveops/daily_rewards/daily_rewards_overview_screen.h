#pragma once

#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Button;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
class AnimationSequenceController;
}

namespace dorvent::liveops {

class DailyRewardsRowView;
struct ConcreteDayModel;

/// The calendar: one row for each day, filled up to today.
class DailyRewardsOverviewScreen final : public Component {
 public:
  std::vector<Handle<DailyRewardsRowView>> rowViews;
  /// Stops every finger while a claim runs, so that the calendar cannot be closed halfway.
  Handle<Object> blocker;
  Handle<ui::Button> clickToCloseButton;
  Handle<core::AnimationSequenceController> animationSequenceController;
  Handle<ui::Text> streakText;

  Promise Show(bool show);
  void BlockInput(bool block);
  Promise WaitUntilHidden() const { return hidePromise; }
  void SetDayProgress(int unlockedDays, int currentDay, int claimedDays,
                      const std::vector<ConcreteDayModel>& data);
  /// Fills the rows one after another, from the last filled one up to that day.
  Promise AnimateToDay(int day);

  /// Days in a row, counting today.
  void ShowStreak(int days);
  bool IsShowing() const { return object().activeSelf(); }

 private:
  void OnStart() override;

  int unlockedDays = 0;
  Promise hidePromise;
};

}  // namespace dorvent::liveops
