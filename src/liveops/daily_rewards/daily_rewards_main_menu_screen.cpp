/*
 * Passes a tap on the calendar's button to Open's subscribers and writes the progress it is given.
 */
#include "liveops/daily_rewards/daily_rewards_main_menu_screen.h"

#include "core/localization/localized.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dorvent::liveops {

void DailyRewardsMainMenuScreen::OnStart() {
  dailyRewardButton->onClick.Add(this, [this] { Open.Invoke(); });
}

void DailyRewardsMainMenuScreen::ShowProgress(int day, int daysInARow, bool claimable) {
  dayText->SetText(Localized("daily.widget.day", day + 1));
  // Widened before adding, so a count clamped at 2147483647 still shows one more.
  streakText->SetText(fmt::format("{}", std::int64_t{daysInARow} + 1));
  claimableDot->SetActive(claimable);
}

}  // namespace dorvent::liveops
