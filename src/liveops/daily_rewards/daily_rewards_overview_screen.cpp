/*
 * Shows the calendar's rows and reports when it has been closed. SetDayProgress puts the rows in
 * their starting state and remembers how many are unlocked, which AnimateToDay needs to know where
 * to begin. Show(true) must come before WaitUntilHidden, since each opening gets its own hide
 * promise.
 */
#include "liveops/daily_rewards/daily_rewards_overview_screen.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/localization/localized.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/daily_rewards/daily_rewards_row_view.h"
#include "liveops/daily_rewards/daily_rewards_settings_model.h"
#include "platform/log.h"

namespace dorvent::liveops {

void DailyRewardsOverviewScreen::OnStart() {
  clickToCloseButton->onClick.Add(this, [this] { Show(false); });
}

Promise DailyRewardsOverviewScreen::Show(bool show) {
  if (!show) {
    object().SetActive(false);
    // Both the close button and the end of a claim come through here, so either one releases
    // whoever waits for the calendar to close.
    hidePromise.Resolve();
    return Promise::Resolved();
  }
  object().SetActive(true);
  hidePromise = Promise();
  return animationSequenceController->Play(true);
}

void DailyRewardsOverviewScreen::ShowStreak(int days) {
  streakText->SetText(Localized("daily.streak", days));
}

void DailyRewardsOverviewScreen::BlockInput(bool block) {
  blocker->SetActive(block);
}

void DailyRewardsOverviewScreen::SetDayProgress(int unlocked, int currentDay, int claimed,
                                                const std::vector<ConcreteDayModel>& data) {
  Log("[{}] Displaying overview: unlocked days = {}, claimed days = {}, currentDay = {}",
      "DailyRewardsOverviewScreen", unlocked, claimed, currentDay);
  unlockedDays = unlocked;
  for (int i = 0; i < static_cast<int>(rowViews.size()); ++i) {
    DailyRewardsRowView& row = *rowViews[i];
    row.SetDay(i);
    row.SetIsFilled(i < unlocked, i == unlocked - 1);
    row.SetAsTomorrow(i == currentDay + 1);
    row.SetClaimed(i < claimed);
    if (i < static_cast<int>(data.size())) row.SetCards(data[i]);
  }
}

Promise DailyRewardsOverviewScreen::AnimateToDay(int day) {
  Promise chain = Promise::Resolved();
  // Begins at the last filled row, whose upper line is still empty. With two days unlocked and day
  // 2 as the target, row 1 finishes its line and then row 2 fills.
  for (int i = std::max(unlockedDays - 1, 0); i <= day && i < static_cast<int>(rowViews.size());
       ++i) {
    chain = chain.Then(
        *this, [row = rowViews[i], isLast = i == day] { return row->AnimateFillUp(isLast); });
  }
  return chain;
}

}  // namespace dorvent::liveops
