/*
 * Feeds time spans to the panel's static countdown and checks the text, with fractions of a second
 * cut off.
 */
#include "liveops/first_daily_rewards/daily_rewards_panel.h"

#include <chrono>

#include <gmock/gmock.h>

namespace dorvent::liveops {
namespace {

TEST(OlderDailyCountdown, ShowsTheTimeLeftInWholeSecondsAndAFullDayAsNone) {
  using namespace std::chrono_literals;
  // One tick under a day must read 23:59:59, where rounding up would turn it into a full day.
  const struct {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {std::chrono::days(1), "00:00:00"},
      {std::chrono::days(1) - TimeSpan(1), "23:59:59"},
      {3h + 7min + 45s + 900ms, "03:07:45"},
      {5s, "00:00:05"},
      {TimeSpan(1), "00:00:00"},
  };
  for (const auto& [left, text] : cases) {
    EXPECT_EQ(DailyRewardsPanel::CountdownText(left), text) << left.count();
  }
}

}  // namespace
}  // namespace dorvent::liveops
