#include <limits>
#include <set>

#include "engine/scene/device.h"
#include "liveops/daily_rewards/daily_rewards_controller.h"
#include "liveops/rewards/abstract_reward_handler.h"
#include "liveops/support/reward_fixtures.h"
#include "support/engine_test.h"

namespace dorvent::liveops {
namespace {

/// Refuses the prizes whose number it is told.
class FussyHandler final : public Component, public AbstractRewardHandler {
 public:
  bool IsRewardAvailable(const RewardModel& reward) const override {
    ++asked;
    return !refused.contains(reward.intData);
  }
  void UnlockReward(const RewardCategoryModel&, const RewardModel&, Object*) override {}

  std::set<int> refused;
  mutable int asked = 0;
};

DateTime Day(int year, int month, int day, int hour = 12, int offsetMinutes = 0) {
  return *DateTime::FromCalendar(year, month, day, hour, 0, 0, std::chrono::minutes(offsetMinutes));
}

class DailyRewardsCalendar : public test::EngineTest {
 protected:
  DailyRewardsCalendar() {
    loop.useWhenFinished = &loop;
    coins.useWhenFinished = &loop;
    Object& managers = NewObject("Managers");
    handler = &managers.Add<FussyHandler>();
    controller = &managers.Add<DailyRewardsController>();
    controller->rewardHandler = handler;
    // Day 1 deals two coin cards, days 2 to 5 one each; the last day adds a gold one.
    controller->settings.days = {
        {{{.rewardCategoryType = &coins}, {.rewardCategoryType = &coins}}},
        {{{.rewardCategoryType = &coins}}},
        {{{.rewardCategoryType = &coins}}},
        {{{.rewardCategoryType = &coins}}},
        {{{.rewardCategoryType = &coins},
          {.cardType = CardTypes::Gold, .rewardCategoryType = &big}}},
    };
  }

  DailyRewardsPersistenceController& store() { return controller->Persistence(); }

  /// The prizes dealt on each day, from the current calendar.
  std::vector<std::vector<int>> Prizes() {
    std::vector<std::vector<int>> prizes;
    for (const ConcreteDayModel& day : controller->GetCardData().Days) {
      auto& shown = prizes.emplace_back();
      for (const ConcreteCardModel& card : day.Cards()) {
        shown.push_back(card.rewardModel->intData);
      }
    }
    return prizes;
  }

  /// As the card picker's claim does it.
  void Claim(int day, int card, bool free = true) {
    if (free) store().SetClaimLength(store().ClaimLength() + 1);
    store().SetCardClaimed(fmt::format("{}_{}_{}", store().StreakCount(), day, card));
  }

  RewardCategoryModel loop = test::Category("Loop", "coins", {7, 8});
  RewardCategoryModel coins = test::Category("Coins", "coins", {1, 2, 3, 4, 5});
  RewardCategoryModel big = test::Category("Big", "coins", {100, 200});
  FussyHandler* handler = nullptr;
  DailyRewardsController* controller = nullptr;
};

TEST_F(DailyRewardsCalendar, CountsCalendarDaysAcrossMonthsYearsAndZones) {
  const struct {
    const char* what;
    DateTime first;
    DateTime next;
    int day;     // Of the calendar, after the second visit.
    int inARow;  // Days in a row so far, less one.
    int resets;  // Calendars begun after the first.
  } cases[] = {
      {"the same day", Day(2026, 12, 25, 9), Day(2026, 12, 25, 23), 0, 0, 0},
      {"the next morning", Day(2026, 12, 25, 23), Day(2026, 12, 26, 0), 1, 1, 0},
      {"across a month", Day(2026, 10, 31), Day(2026, 11, 1), 1, 1, 0},
      {"across New Year", Day(2026, 12, 31, 23), Day(2027, 1, 1, 1), 1, 1, 0},
      {"a day missed", Day(2026, 12, 30), Day(2027, 1, 1), 0, 0, 1},
      {"a clock set back", Day(2026, 12, 30), Day(2026, 12, 29), 0, 0, 1},
      {"a year later, on the day after", Day(2026, 12, 31), Day(2028, 1, 1), 0, 0, 1},
      // Flown west: 13:00 UTC on New Year's Day is its morning in New York, and a day after the
      // start seen from there.
      {"flown west", Day(2026, 12, 31, 10), Day(2027, 1, 1, 8, -300), 1, 1, 0},
      // The dates as the clock showed them where the player was: New Year's Eve in Tokyo, then
      // New Year's Day in New York, though 50 hours apart.
      {"Tokyo, then New York", Day(2026, 12, 31, 8, 540), Day(2027, 1, 1, 10, -300), 1, 1, 0},
      {"New York, then the same day in Tokyo", Day(2026, 12, 31, 8, -300),
       Day(2026, 12, 31, 23, 540), 0, 0, 0},
      {"New York, then Tokyo's next morning", Day(2026, 12, 31, 20, -300), Day(2027, 1, 1, 12, 540),
       1, 1, 0},
  };
  for (const auto& test : cases) {
    Prefs().DeleteAll();
    device->simulatedClock().Set(test.first);
    controller->CalculateStreak(LocalNow());
    EXPECT_EQ(controller->CurrentDay(), 0) << test.what;
    device->simulatedClock().Set(test.next);
    controller->CalculateStreak(LocalNow());
    EXPECT_EQ(controller->CurrentDay(), test.day) << test.what;
    EXPECT_EQ(store().UninterruptedStreakLength(), test.inARow) << test.what;
    EXPECT_EQ(store().StreakCount(), test.resets) << test.what;
    EXPECT_TRUE(controller->IsClaimable()) << test.what;
  }
}

TEST_F(DailyRewardsCalendar, TheDayAfterTheFifthStartsACalendarAndKeepsTheDaysInARow) {
  for (int day = 0; day < 6; ++day) {
    device->simulatedClock().Set(Day(2026, 12, 29) + std::chrono::days(day));
    controller->CalculateStreak(LocalNow());
  }
  EXPECT_EQ(controller->CurrentDay(), 0);
  EXPECT_EQ(store().StreakCount(), 1);
  EXPECT_EQ(store().UninterruptedStreakLength(), 5);
  EXPECT_EQ(store().StreakStartTimestamp(), Day(2027, 1, 3));

  device->simulatedClock().Set(Day(2027, 1, 5));
  controller->CalculateStreak(LocalNow());
  EXPECT_EQ(store().UninterruptedStreakLength(), 0);
  EXPECT_EQ(store().StreakCount(), 2);
}

TEST_F(DailyRewardsCalendar, AStartThatIsNotATimeCountsAsNone) {
  for (const platform::Preference& stored :
       {platform::Preference(std::string("yesterday")), platform::Preference(std::string("")),
        platform::Preference(12), platform::Preference(std::string("99999999999999999999"))}) {
    Prefs().DeleteAll();
    Prefs().Set("Ostrel_DailyRewards_streakStart", stored);
    Prefs().SetInt("Ostrel_DailyRewards_streakLength", 3);
    EXPECT_FALSE(store().StreakStartTimestamp());
    device->simulatedClock().Set(Day(2027, 2, 1));
    controller->CalculateStreak(LocalNow());
    EXPECT_EQ(store().StreakStartTimestamp(), Day(2027, 2, 1));
  }
}

TEST_F(DailyRewardsCalendar, CountsFromADamagedStoreNeitherOverflowNorHang) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const int length : {kMost, -1, 6}) {
    Prefs().DeleteAll();
    device->simulatedClock().Set(Day(2027, 2, 1));
    store().SetStreakStartTimestamp(Day(2027, 1, 31));
    store().SetStreakLength(length);
    store().SetUninterruptedStreakLength(kMost);
    store().SetStreakCount(kMost);
    store().SetClaimLength(1);
    store().SetCardClaimed(fmt::format("{}_0_0", kMost));
    store().SetRewardTypeStartOffset(coins, kMost);
    controller->CalculateStreak(LocalNow());
    // Not a length that a calendar reaches: a new calendar, as after a missed day.
    EXPECT_EQ(controller->CurrentDay(), 0) << length;
    EXPECT_EQ(store().StreakLength(), 0) << length;
    EXPECT_EQ(store().UninterruptedStreakLength(), 0) << length;
    EXPECT_EQ(store().StreakCount(), kMost) << length;
    EXPECT_EQ(store().GetRewardTypeStartOffset(coins), kMost) << length;
    EXPECT_TRUE(controller->IsClaimable()) << length;
    EXPECT_EQ(Prizes().size(), 5u) << length;
  }
}

TEST_F(DailyRewardsCalendar, APrizeNotWonComesBackOnTheNextDayOfItsCategory) {
  device->simulatedClock().Set(Day(2026, 12, 25));
  controller->CalculateStreak(LocalNow());
  using Days = std::vector<std::vector<int>>;
  EXPECT_EQ(Prizes(), (Days{{1, 2}, {1}, {1}, {1}, {1, 100}}));

  Claim(0, 0);
  EXPECT_EQ(Prizes(), (Days{{1, 2}, {2}, {2}, {2}, {2, 100}}));
  Claim(0, 1, false);
  EXPECT_EQ(Prizes(), (Days{{1, 2}, {3}, {3}, {3}, {3, 100}}));
  EXPECT_FALSE(controller->IsClaimable());

  // The days pass unclaimed until the last: claiming there deals that day's cards again and
  // again, with the same prizes.
  for (int day = 26; day <= 29; ++day) {
    device->simulatedClock().Set(Day(2026, 12, day));
    controller->CalculateStreak(LocalNow());
  }
  EXPECT_EQ(controller->CurrentDay(), 4);
  Claim(4, 0);
  EXPECT_TRUE(controller->IsClaimable());
  EXPECT_EQ(Prizes()[4], (std::vector<int>{3, 100}));
}

TEST_F(DailyRewardsCalendar, ANewCalendarGoesOnFromWhatWasWonAndRepeatsItsFallback) {
  device->simulatedClock().Set(Day(2026, 12, 25));
  controller->CalculateStreak(LocalNow());
  // Everything won in the first calendar: six coin cards and the gold one.
  Claim(0, 0);
  Claim(0, 1, false);
  for (int day = 1; day < 5; ++day) {
    Claim(day, 0);
    if (day == 4) Claim(4, 1, false);
  }
  device->simulatedClock().Set(Day(2026, 12, 30));
  controller->CalculateStreak(LocalNow());
  EXPECT_EQ(store().GetRewardTypeStartOffset(coins), 5);  // Its own list, used up.
  EXPECT_EQ(store().GetRewardTypeStartOffset(loop), 1);   // The sixth card, from the fallback.
  EXPECT_EQ(store().GetRewardTypeStartOffset(big), 1);

  // The coins' offset stays put once they run on in the fallback, so its prizes come again.
  using Days = std::vector<std::vector<int>>;
  EXPECT_EQ(Prizes(), (Days{{7, 8}, {7}, {7}, {7}, {7, 200}}));
}

TEST_F(DailyRewardsCalendar, PrizesThatAreNotAvailableAreSkippedAndRemembered) {
  device->simulatedClock().Set(Day(2026, 12, 25));
  controller->CalculateStreak(LocalNow());
  handler->refused = {1};
  using Days = std::vector<std::vector<int>>;
  EXPECT_EQ(Prizes(), (Days{{2, 3}, {2}, {2}, {2}, {2, 100}}));
  // Only today's answers are kept.
  EXPECT_EQ(store().GetRewardAvailability("Coins_0"), false);
  EXPECT_EQ(store().GetRewardAvailability("Coins_1"), true);
  EXPECT_EQ(store().GetRewardAvailability("Big_0"), std::nullopt);

  // Refusing everything still deals a card, after a bounded search.
  handler->refused = {1, 2, 3, 4, 5, 7, 8, 100, 200};
  Prefs().DeleteAll();
  handler->asked = 0;
  EXPECT_EQ(Prizes().size(), 5u);
  EXPECT_LT(handler->asked, 2000);

  // The skipped entries move the offsets on with the next calendar.
  handler->refused = {1};
  Prefs().DeleteAll();
  controller->CalculateStreak(LocalNow());
  Claim(0, 0);
  device->simulatedClock().Set(Day(2026, 12, 28));
  controller->CalculateStreak(LocalNow());
  EXPECT_EQ(store().GetRewardTypeStartOffset(coins), 2);
}

}  // namespace
}  // namespace dorvent::liveops
