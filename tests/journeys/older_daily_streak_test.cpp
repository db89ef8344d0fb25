/*
 * Launches with a stored streak day below 1, in both looks, and checks that the game warns, pays
 * day one and moves on to day two.
 */
#include <limits>

#include "engine/scene/device.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "support/warning_log.h"

namespace dorvent {
namespace {

using testing::Contains;
using testing::HasSubstr;

class OlderDailyStreak : public test::Journey, public testing::WithParamInterface<std::string> {};

TEST_P(OlderDailyStreak, AStoredDayBeforeTheFirstStartsTheStreakAgainAndPaysItsFirstDay) {
  // Zero is just below the first day, and the lowest int is where subtracting even 1 would
  // overflow.
  for (const int stored : {0, -3, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(stored);
    // Made before Launch, so that warnings given during the start can be caught.
    const test::WarningLog warnings;
    Launch({.cohort = GetParam(),
            .level = 1,
            .coins = 0,
            .prefs = {{"DR_STREAKDAYS", stored}, {"DR_MAXSTREAKDAYS", stored}}});
    Do("wait 1.2");
    EXPECT_THAT(warnings.lines, Contains(HasSubstr("is no streak")));
    ASSERT_TRUE(SeesButton("CollectDaily"));
    // The second click must not pay again: the balance ends at 500, not 1000.
    Do("click CollectDaily; click CollectDaily; wait 2.5");
    EXPECT_EQ(State("coins"), 500);
    EXPECT_EQ(Prefs().GetInt("DR_STREAKDAYS", -1), 2) << "tomorrow's day";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLooks, OlderDailyStreak,
                         testing::Values("classic_daily", "daily_panel"));

}  // namespace
}  // namespace dorvent
