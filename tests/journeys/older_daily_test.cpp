#include <limits>

#include <fmt/format.h>

#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "journeys/journey.h"
#include "liveops/first_daily_rewards/daily_rewards_panel.h"
#include "liveops/resting_bonus/resting_bonus.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/preferences.h"
#include "shop/knives/shop_data.h"

namespace dorvent {
namespace {

constexpr int kDailyKnife = 18;  // Day 3 of the streak.
const std::string kActiveTrail = "Ostrel_Ostrel_Optimization_Trailshop_trail_active";
constexpr int kDailyTrail = 7;  // Day 5.
constexpr int kPerDayAway = 2000;

/// The older daily rewards and the welcome-back bonus, played as a player comes back day after
/// day, with the game killed wherever a claim could be lost.
class OlderDaily : public test::Journey, public testing::WithParamInterface<std::string> {
 protected:
  void Start(int year, int month, int day) {
    Launch({.cohort = GetParam(),
            .clock = DateTime::FromCalendar(year, month, day, 10),
            .level = 1,
            .coins = 0});
    Do("wait 1.2");
  }

  /// Moves the clock on and comes back to the game, as a player does the next morning.
  void ComeBackAfter(int days) {
    Do(fmt::format("clock +{}; relaunch quit; until menu; wait 1.2", days * 86400));
  }

  /// Takes the welcome-back bonus that is waiting, and checks what it paid.
  void TakeBonus(int days) {
    ASSERT_TRUE(SeesButton("CollectBonus")) << days << " days away";
    EXPECT_TRUE(SeesText(fmt::format("{} {}!", days, days == 1 ? "day" : "days")));
    const auto bonus = Find<liveops::RestingBonus>(Inactive::Include);
    ASSERT_TRUE(bonus);
    const bool coinInText = bonus->Reward->text().find(ui::kCoin) != std::string::npos;
    EXPECT_NE(coinInText, bonus->rewardCoinIcon->active()) << "the amount shows one coin";
    const int before = State("coins");
    Do("click CollectBonus; wait 2.5");
    EXPECT_EQ(State("coins") - before, kPerDayAway * std::min(days, 30));
  }

  /// Claims today's reward, killed once on the way, and returns what it paid.
  int Claim() {
    EXPECT_TRUE(SeesButton("CollectDaily"));
    const int before = State("coins");
    Do("click CollectDaily; click CollectDaily; relaunch kill; until menu");
    EXPECT_FALSE(SeesButton("CollectDaily")) << "a claim survived its kill";
    return State("coins") - before;
  }

  int StreakDay() { return Prefs().GetInt("DR_STREAKDAYS", -1); }

  bool OwnsDailyKnife() {
    const auto shop = liveops::RewardHandler::CurrentShopData();
    const auto item = shop ? shop->GetItemByInitialId(kDailyKnife) : nullptr;
    return item && item->unlocked && Values().selectedKnife.Value == item->ID;
  }
};

TEST_P(OlderDaily, ADayAtATimeAcrossNewYearWithAMissedDayAndALongAbsence) {
  Start(2026, 12, 29);
  EXPECT_FALSE(SeesButton("CollectBonus")) << "a first visit is no return";
  EXPECT_EQ(Claim(), 500);
  EXPECT_FALSE(SeesButton("CollectDaily"));

  ComeBackAfter(1);  // Dec 30: day 2, doubled by a video.
  TakeBonus(1);
  Do("sdk rewarded ok; click DoubleDaily; wait 3");
  EXPECT_TRUE(SeesText("2,000"));
  EXPECT_EQ(Claim(), 2000);

  ComeBackAfter(1);  // Dec 31: day 3, the knife.
  TakeBonus(1);
  EXPECT_EQ(Claim(), 0);
  EXPECT_TRUE(OwnsDailyKnife());

  ComeBackAfter(1);  // Jan 1: the year has turned, and the streak goes on.
  TakeBonus(1);
  EXPECT_EQ(Claim(), 3000);

  ComeBackAfter(1);  // Day 5, the trail.
  TakeBonus(1);
  EXPECT_EQ(Claim(), 0);
  EXPECT_EQ(Prefs().GetInt(kActiveTrail, -1), kDailyTrail);

  ComeBackAfter(1);  // A new streak: the knife and trail days now pay their coins.
  TakeBonus(1);
  EXPECT_EQ(Claim(), 500);
  ComeBackAfter(1);
  TakeBonus(1);
  Do("sdk rewarded fail; click DoubleDaily; wait 3");
  EXPECT_EQ(Claim(), 1000) << "a failed video doubles nothing";
  ComeBackAfter(1);
  TakeBonus(1);
  EXPECT_EQ(Claim(), 2000);
  EXPECT_TRUE(OwnsDailyKnife());

  ComeBackAfter(2);  // One day missed: the streak starts again, and still pays today.
  TakeBonus(2);
  Do("relaunch kill; until menu; wait 1.2");
  EXPECT_TRUE(SeesButton("CollectDaily")) << "leaving with the panel up lost the day";
  EXPECT_EQ(Claim(), 500);
  ComeBackAfter(1);
  TakeBonus(1);
  EXPECT_EQ(StreakDay(), 2);
  EXPECT_EQ(Claim(), 1000);

  ComeBackAfter(45);  // Too long away: no reward by itself, and the bonus stops at 30 days.
  TakeBonus(45);
  EXPECT_FALSE(SeesButton("CollectDaily"));
  Do("click DailyButton; wait 1.2");
  EXPECT_TRUE(SeesText("DAY 1"));
  EXPECT_FALSE(SeesButton("CollectDaily"));
  EXPECT_EQ(StreakDay(), 1);
  Do("click CloseDaily; wait 1.2");
  ComeBackAfter(1);
  TakeBonus(1);
  EXPECT_EQ(Claim(), 500) << "the streak began again on the day the strip was opened";
}

TEST_P(OlderDaily, TheSameDayPaysNothingMoreAndADoubledClaimPaysOnce) {
  Start(2027, 3, 27);
  Do("sdk rewarded ok; click DoubleDaily; wait 3");
  EXPECT_FALSE(SeesButton("DoubleDaily")) << "a doubled reward offers its video again";
  EXPECT_EQ(Claim(), 1000);
  Do("clock +3600; relaunch quit; until menu; wait 1.2");
  EXPECT_FALSE(SeesButton("CollectDaily"));
  EXPECT_FALSE(SeesButton("CollectBonus"));
  // The next day's coins are single again, with no video watched.
  ComeBackAfter(1);
  TakeBonus(1);
  EXPECT_EQ(Claim(), 1000);
}

TEST_P(OlderDaily, ADayThatPassesWhileTheMenuStaysUpLightsTheBadge) {
  Start(2027, 3, 27);
  EXPECT_EQ(Claim(), 500);
  const auto badge = Find<liveops::DailyHomeScreenBtn>();
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->dot->active());
  Do("clock +3600; wait 0.5");
  EXPECT_FALSE(badge->dot->active()) << "the same day lit the badge";
  Do("clock +86400; wait 0.5");
  EXPECT_TRUE(badge->dot->active());
  Do("click DailyButton; wait 1.5");
  EXPECT_EQ(Claim(), 1000);
}

TEST_P(OlderDaily, AStoredStreakBelowItsFirstDayStartsAgainAndPaysTheFirstDay) {
  for (const int stored : {0, -7, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(stored);
    Start(2027, 3, 27);
    EXPECT_EQ(Claim(), 500);
    Prefs().SetInt("DR_STREAKDAYS", stored);
    ComeBackAfter(1);
    TakeBonus(1);
    EXPECT_EQ(Claim(), 500);
    EXPECT_EQ(StreakDay(), 2);
  }
}

TEST_P(OlderDaily, TheMissedDayPanelStartsTheStreakAgainAndGivesWayToTheStrip) {
  Start(2027, 5, 1);
  EXPECT_EQ(Claim(), 500);
  ComeBackAfter(1);
  TakeBonus(1);
  ASSERT_EQ(StreakDay(), 2);
  Do("click CollectDaily; wait 2.5");
  ASSERT_EQ(StreakDay(), 3);

  // Nothing in the game opens it: it is shown as the strip would show it.
  auto& skipped = Require<liveops::SkippedDayPanel>(Inactive::Include);
  skipped.Initialize(Require<liveops::DailyRewardsPanel>());
  Do("wait 0.5");
  EXPECT_TRUE(SeesText("YOU MISSED A DAY!"));
  EXPECT_FALSE(SeesText("DAY 3")) << "the strip gives way to it";
  Do("click RestartStreak; wait 1.2");
  EXPECT_EQ(StreakDay(), 1);
  EXPECT_FALSE(SeesText("YOU MISSED A DAY!"));
  EXPECT_TRUE(SeesText("DAY 3"));
  Do("relaunch kill; until menu");
  EXPECT_EQ(StreakDay(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothLooks, OlderDaily, testing::Values("classic_daily", "daily_panel"));

}  // namespace
}  // namespace dorvent
