#pragma once

#include "engine/async/callbacks.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Button;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

/// The calendar's button on the menu, with today's day and a dot while a prize waits.
class DailyRewardsMainMenuScreen final : public Component {
 public:
  Callbacks<> Open;

  Handle<ui::Button> dailyRewardButton;
  Handle<ui::Text> dayText;
  /// Days in a row, counting today.
  Handle<ui::Text> streakText;
  Handle<Object> claimableDot;

  /// `day` counts from 0.
  void ShowProgress(int day, int daysInARow, bool claimable);

 private:
  void OnStart() override;
};

}  // namespace dorvent::liveops
