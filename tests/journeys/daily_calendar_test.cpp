#include <string>
#include <vector>

#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_screen.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/daily_rewards/daily_rewards_controller.h"
#include "liveops/daily_rewards/daily_rewards_main_menu_screen.h"
#include "liveops/daily_rewards/daily_rewards_overview_screen.h"
#include "liveops/daily_rewards/daily_rewards_row_view.h"
#include "liveops/rewards/reward_handler.h"
#include "shop/knives/shop_data.h"
#include "support/expected_errors.h"

namespace dorvent {
namespace {

using liveops::ChooseRewardScreen;
using liveops::DailyRewardsController;
using liveops::DailyRewardsOverviewScreen;

constexpr int kSunblade = 18;  // The calendar's knife.
constexpr int kDay = 24 * 60 * 60;
constexpr std::string_view kKey = "Ostrel_DailyRewards_";

int Stored(std::string_view name) {
  return Prefs().GetInt(fmt::format("{}{}", kKey, name));
}

bool OwnsSunblade() {
  const auto shop = liveops::RewardHandler::CurrentShopData();
  const auto item = shop ? shop->GetItemByInitialId(kSunblade) : nullptr;
  return item && item->unlocked;
}

class DailyCalendar : public test::Journey {
 protected:
  void LaunchOn(const std::string& cohort) {
    Launch({.cohort = cohort,
            .clock = platform::SimulatedClock().ParseRoundTrip("2026-12-24T12:00:00+01:00"),
            .level = 12,
            .coins = 0});
  }

  /// Moves the clock on and comes back to the game, as after a night.
  void ComeBack(int seconds, std::string_view offset = "") {
    Do(fmt::format("clock +{} {}; relaunch quit; until menu; wait 1", seconds, offset));
  }

  ChooseRewardScreen& Picker() { return Require<ChooseRewardScreen>(Inactive::Include); }

  DailyRewardsOverviewScreen& Overview() {
    auto& controller = Require<DailyRewardsController>();
    return core::IsUIMakeoverActive() ? *controller.overviewScreenUIMakeover
                                      : *controller.overviewScreen;
  }

  /// Opens the calendar from the menu; when today can be claimed, until the cards are in.
  void OpenCalendar(bool claimable) {
    ClickWhenShown("DailyRewardsButton");
    if (claimable) {
      driver->session().WaitUntil([&] { return SeesButton("ContinueCard1"); }, 10);
    } else {
      Do("wait 3");
    }
    ASSERT_EQ(SeesButton("ContinueCard1"), claimable);
  }

  /// Today's cards as the picker holds them, in the order in which they are turned.
  std::vector<std::string> Dealt() {
    std::vector<std::string> prizes;
    for (const liveops::ConcreteCardModel& card : Picker().ChooseRewardView().cardContents) {
      const bool knife = card.rewardCategoryModel->IsOfType("Skins");
      prizes.push_back(fmt::format("{}{}", knife ? "knife " : "", card.rewardModel->intData));
    }
    return prizes;
  }

  /// Watches the video of a card after the free one. The n-th card turned shows the n-th prize,
  /// so the cards before it are turned first.
  void Watch(int card) {
    for (int before = 2; before <= card; ++before) {
      const std::string back = fmt::format("ContinueCard{}", before);
      if (SeesButton(back)) ClickWhenShown(back);
    }
    ClickWhenShown(fmt::format("WatchCard{}", card));
    Do("wait 3");
  }

  /// Turns the cards that are left without watching them, where the look asks for every card to be
  /// turned before it lets the player go on, and goes on.
  void Finish(int cards, std::vector<int> watched) {
    for (int card = 2; card <= cards; ++card) {
      const bool turned = !SeesButton(fmt::format("ContinueCard{}", card));
      if (std::ranges::find(watched, card) == watched.end() && !turned) {
        Do(fmt::format("click ContinueCard{}", card));
      }
    }
    ClickWhenShown("ContinueCards");
    Do("wait 1");
    EXPECT_FALSE(Overview().IsShowing());
    EXPECT_FALSE(Picker().IsShowing());
  }

  /// Exactly one reminder is pending, a day after now, repeating daily.
  void ExpectReminder() {
    const auto& pending = TheDevice().notifications().scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Your daily reward is waiting!");
    EXPECT_EQ(pending[0].repeatInterval, std::chrono::hours(24));
    const double ahead = platform::TotalSeconds(pending[0].fireTime - LocalNow());
    EXPECT_GT(ahead, kDay - 30);
    EXPECT_LE(ahead, kDay);
  }
};

TEST_F(DailyCalendar, TwoWeeksOfDaysAcrossNewYearWithAMissedDayAndAMonthAway) {
  enum class End { Close, KillWithCardsUp, KillDuringVideo };
  // Each visit: how far it moves the clock (and to which zone), then what the calendar shows and
  // deals, which cards are watched, how often today is claimed, how the claim ends and the balance.
  const struct {
    const char* date;
    int seconds;
    const char* offset;
    int day;
    int inARow;
    int calendars;
    std::vector<std::string> dealt;
    std::vector<int> watched;
    int claims;
    End end;
    int balance;
  } visits[] = {
      {"12-25", kDay, "", 1, 2, 0, {"150", "200"}, {2}, 1, End::KillWithCardsUp, 450},
      {"12-26", kDay, "", 2, 3, 0, {"250", "knife 18"}, {2}, 1, End::Close, 700},
      {"12-27", kDay, "", 3, 4, 0, {"300", "400", "750"}, {}, 1, End::KillDuringVideo, 1000},
      // The knife is given, so its slot deals the big coins that come after it.
      {"12-28", kDay, "", 4, 5, 0, {"750", "400", "750"}, {2}, 1, End::Close, 2150},
      // After the fifth day a new calendar, which goes on from the prizes won.
      {"12-29", kDay, "", 0, 6, 1, {"500"}, {}, 1, End::Close, 2650},
      // Flown to Tokyo: the evening of the next day there.
      {"12-30", kDay, "+09:00", 1, 7, 1, {"300", "400"}, {}, 1, End::Close, 2950},
      // Played, but nothing claimed.
      {"12-31", kDay, "", 2, 8, 1, {}, {}, 0, End::Close, 2950},
      // A day behind: today's cards are dealt twice, with the same prizes.
      {"01-01", kDay, "", 3, 9, 1, {"400", "500", "1000"}, {3}, 2, End::Close, 4750},
      {"01-02", kDay, "", 4, 10, 1, {"750", "500", "1500"}, {}, 1, End::Close, 5500},
      // A day missed, and home again: a new calendar, and the days in a row start again.
      {"01-04", 2 * kDay, "+01:00", 0, 1, 2, {"300"}, {}, 1, End::Close, 5800},
      {"02-18", 45 * kDay, "", 0, 1, 3, {"300"}, {}, 1, End::Close, 6100},
      {"02-19", kDay, "", 1, 2, 3, {"400", "500"}, {}, 1, End::Close, 6500},
  };

  for (const std::string cohort : {"default", "classic_calendar"}) {
    SCOPED_TRACE(cohort);
    LaunchOn(cohort);
    bool reminded = false;

    // The first day, killed at each step of its claim.
    OpenCalendar(true);
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(Stored("claimLength"), 0);
    OpenCalendar(true);
    EXPECT_EQ(Dealt(), (std::vector<std::string>{"100"}));
    ClickWhenShown("ContinueCard1");
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(State("coins"), 100);
    EXPECT_EQ(Stored("claimLength"), 1);
    EXPECT_EQ(Stored("card_0_0_0"), 1);
    // Claimed: the calendar shows it face up, and deals nothing more.
    OpenCalendar(false);
    EXPECT_TRUE(Overview().rowViews[0]->IsClaimed());
    Do("click CloseDailyRewards; wait 0.5");
    EXPECT_FALSE(Overview().IsShowing());

    for (const auto& visit : visits) {
      SCOPED_TRACE(visit.date);
      ComeBack(visit.seconds, visit.offset);
      auto& controller = Require<DailyRewardsController>();
      EXPECT_EQ(controller.CurrentDay(), visit.day);
      EXPECT_EQ(Stored("uninterruptedStreakLength") + 1, visit.inARow);
      EXPECT_EQ(Stored("streakCount"), visit.calendars);
      EXPECT_TRUE(SeesText(fmt::format("DAY {}", visit.day + 1)));
      EXPECT_TRUE(controller.IsClaimable());
      TakeEvents({"analytics", "notification"});

      for (int claim = 0; claim < visit.claims; ++claim) {
        OpenCalendar(true);
        EXPECT_EQ(Overview().streakText->text(), fmt::format("DAYS IN A ROW: {}", visit.inARow));
        EXPECT_EQ(Dealt(), visit.dealt);
        ClickWhenShown("ContinueCard1");
        const std::vector<int> watched = claim == 0 ? visit.watched : std::vector<int>{};
        for (const int card : watched) {
          if (visit.dealt[card - 1].starts_with("knife")) {
            // A video that fails gives nothing, and the card waits for another try.
            Do("sdk rewarded fail");
            Watch(card);
            EXPECT_FALSE(OwnsSunblade());
            Do("sdk rewarded ok");
            ClickWhenShown(fmt::format("WatchCard{}", card));
            Do("wait 3");
            EXPECT_TRUE(OwnsSunblade());
          } else {
            Watch(card);
          }
        }
        if (visit.end == End::KillDuringVideo) {
          ClickWhenShown("ContinueCard2");
          ClickWhenShown("WatchCard2");
          Do("wait 0.5");
        }
        if (visit.end != End::Close) break;
        Finish(static_cast<int>(visit.dealt.size()), watched);
        ExpectReminder();
      }
      int claimed = 0;
      int watchedVideos = 0;
      int reminders = 0;
      const Json events = Do("events");
      for (const Json& event : events["events"].items()) {
        const auto name = event["name"].As<std::string>();
        if (event["kind"].As<std::string>() == "notification") ++reminders;
        if (event["kind"].As<std::string>() != "analytics") continue;
        if (name != "DayClaimed" && name != "DailyRewardRVWatched") continue;
        ++(name == "DayClaimed" ? claimed : watchedVideos);
        EXPECT_EQ(event["properties"]["Day"].As<int>(), visit.inARow) << name;
        EXPECT_EQ(event["providers"].AsList<int>(), (std::vector<int>{1, 0, 3})) << name;
      }
      EXPECT_EQ(claimed, visit.claims);
      EXPECT_EQ(watchedVideos, std::ssize(visit.watched));
      EXPECT_EQ(reminders, visit.end == End::Close ? visit.claims : 0);

      // Whatever was won is kept.
      Do("wait 1; relaunch kill; until menu; wait 1");
      EXPECT_EQ(State("coins"), visit.balance);
      EXPECT_EQ(Require<DailyRewardsController>().IsClaimable(), visit.claims == 0);
      EXPECT_EQ(OwnsSunblade(), std::string_view(visit.date) != "12-25");
      reminded = reminded || (visit.end == End::Close && visit.claims > 0);
      EXPECT_EQ(TheDevice().notifications().scheduled().size(), reminded ? 1u : 0u);
    }
  }
}

TEST_F(DailyCalendar, ADayThatPassesWhileTheMenuStaysUpMovesTheBadgeOn) {
  for (const std::string cohort : {"default", "classic_calendar"}) {
    SCOPED_TRACE(cohort);
    LaunchOn(cohort);
    OpenCalendar(true);
    ClickWhenShown("ContinueCard1");
    Finish(1, {});
    auto& controller = Require<DailyRewardsController>();
    const auto& badge = core::IsUIMakeoverActive() ? *controller.mainMenuScreenUIMakeover
                                                   : *controller.mainMenuScreen;
    EXPECT_FALSE(badge.claimableDot->active());
    // Past midnight, and a day later again, with the menu up all along.
    for (const int day : {2, 3}) {
      Do(fmt::format("clock +{}; wait 0.5", kDay));
      EXPECT_TRUE(SeesText(fmt::format("DAY {}", day)));
      EXPECT_TRUE(badge.claimableDot->active());
      EXPECT_EQ(Stored("streakLength"), day - 1);
      OpenCalendar(true);
      const auto cards = static_cast<int>(Dealt().size());
      ClickWhenShown("ContinueCard1");
      Finish(cards, {});
      EXPECT_FALSE(badge.claimableDot->active());
    }
    // The day the badge moved on to is not counted again by the next visit.
    Do("relaunch quit; until menu; wait 1");
    EXPECT_EQ(Stored("streakLength"), 2);
    EXPECT_TRUE(SeesText("DAY 3"));
    EXPECT_FALSE(Require<DailyRewardsController>().IsClaimable());
  }
}

TEST_F(DailyCalendar, TheCalendarStandsClearOfTheBannerInEitherLook) {
  for (const std::string cohort : {"classic_calendar", "daily_calendar"}) {
    SCOPED_TRACE(cohort);
    LaunchOn(cohort);
    ASSERT_TRUE(Corvane::IsBannerAvailable());
    ClickWhenShown("DailyRewardsButton");
    Do("wait 1");
    const Object& panel = *Overview().rowViews[0]->object().parent()->parent();
    const auto& rect = *panel.GetComponent<ui::Rect>();
    const float foot = rect.ScreenPoint({0, -rect.size().y / 2}).y;
    EXPECT_GE(foot, Corvane::kBannerHeight * ui::Canvas::ScaleFactor());
  }
}

TEST_F(DailyCalendar, TheRowsShowTheDaysWonAndFillUpToToday) {
  // The third day of a calendar, with the first two days' free cards won.
  const DateTime start = *DateTime::FromCalendar(2026, 12, 24, 12);
  Launch({.clock = start + std::chrono::days(2),
          .level = 12,
          .prefs = {
              {"Ostrel_DailyRewards_streakStart",
               platform::Preference(fmt::format("{}", start.unixSeconds()))},
              {"Ostrel_DailyRewards_streakLength", platform::Preference(1)},
              {"Ostrel_DailyRewards_claimLength", platform::Preference(2)},
              {"Ostrel_DailyRewards_card_0_0_0", platform::Preference(1)},
              {"Ostrel_DailyRewards_card_0_1_0", platform::Preference(1)},
          }});
  ASSERT_EQ(Require<DailyRewardsController>().CurrentDay(), 2);
  ClickWhenShown("DailyRewardsButton");
  const auto& rows = Overview().rowViews;
  const auto& settings = Require<DailyRewardsController>().Settings();
  // -1 for a line that is not in the layout, at the ends.
  const auto fill = [](const Handle<ui::Image>& line) {
    return line && line->object().activeSelf() ? line->fillAmount : -1;
  };
  const auto cards = [](const liveops::DailyRewardsRowView& row) {
    return row.cardsContainer->GetComponentsInChildren<liveops::CardView>(Inactive::Skip);
  };

  // As it opens: the days won are filled and ticked, the last of them with its upper line empty.
  const struct {
    bool filled;
    bool claimed;
    bool tomorrow;
    float lineBottom;
    float lineTop;
  } before[] = {
      {true, true, false, -1, 1}, {true, true, false, 1, 0},    {false, false, false, 0, 0},
      {false, false, true, 0, 0}, {false, false, false, 0, -1},
  };
  for (int day = 0; day < 5; ++day) {
    SCOPED_TRACE(day);
    const auto& row = *rows[day];
    EXPECT_EQ(row.IsFilled(), before[day].filled);
    EXPECT_EQ(row.checkmarkTransform->activeSelf(), before[day].claimed);
    EXPECT_EQ(row.tomorrowTransform->activeSelf(), before[day].tomorrow);
    EXPECT_EQ(fill(row.lineBottomImage), before[day].lineBottom);
    EXPECT_EQ(fill(row.lineTopImage), before[day].lineTop);
    EXPECT_EQ(row.dayBackgroundImage->color,
              before[day].filled ? settings.DayFillColor() : settings.DayBackgroundColor());
  }

  // Won cards face up, the others face down; a day of one card is not tilted, others are.
  const std::vector<std::vector<bool>> faces = {
      {true}, {true, false}, {false, false}, {false, false, false}, {false, false, false}};
  for (int day = 0; day < 5; ++day) {
    SCOPED_TRACE(day);
    const auto shown = cards(*rows[day]);
    ASSERT_EQ(shown.size(), faces[day].size());
    for (std::size_t card = 0; card < shown.size(); ++card) {
      EXPECT_EQ(shown[card]->IsFlipped(), faces[day][card]);
      EXPECT_FALSE(shown[card]->backCardButton->interactable);
      EXPECT_FALSE(shown[card]->rvTransform->activeSelf());
      const float tilt = shown[card]->rotationTransform->localEulerAngles().z;
      EXPECT_NEAR(tilt, shown.size() < 2 ? 0 : settings.CardRotation(), 0.01f);
    }
  }

  // Once the cards are up, the rows have filled to today, and no further.
  driver->session().WaitUntil([&] { return SeesButton("ContinueCard1"); }, 10);
  EXPECT_EQ(fill(rows[1]->lineTopImage), 1);
  EXPECT_EQ(fill(rows[2]->lineBottomImage), 1);
  EXPECT_EQ(rows[2]->dayBackgroundImage->color, settings.DayFillColor());
  EXPECT_EQ(fill(rows[2]->lineTopImage), 0);
  EXPECT_EQ(rows[3]->dayBackgroundImage->color, settings.DayBackgroundColor());
}

TEST_F(DailyCalendar, ItOpensByItselfOnTheSecondVisitOfARunFromLevelNine) {
  // Level 8: the visit is counted, and nothing is shown.
  Launch({.cohort = "default", .level = 8});
  EXPECT_FALSE(SeesButton("DailyRewardsButton"));
  EXPECT_FALSE(Prefs().HasKey(fmt::format("{}streakStart", kKey)));
  TakeEvents({"log", "analytics"});

  // The next level is the ninth and the second visit: today waits, so the calendar comes up, and
  // the bot turns its card on its way back to the level (it never taps the menu's badges).
  Do("play 1; wait 3");
  std::vector<std::string> events = TakeEvents({"log", "analytics"});
  const auto opened = [&events] {
    return std::ranges::count_if(events, [](const std::string& event) {
      return event.starts_with("log:[DailyRewardsOverviewScreen] Displaying overview");
    });
  };
  EXPECT_EQ(opened(), 1);
  EXPECT_EQ(std::ranges::count(events, "analytics:DayClaimed"), 1);
  EXPECT_EQ(Stored("card_0_0_0"), 1);
  ExpectReminder();

  // Claimed: the next visits leave it shut.
  Do("play 1; wait 3");
  events = TakeEvents({"log", "analytics"});
  EXPECT_EQ(opened(), 0);
  EXPECT_FALSE(Overview().IsShowing());
  EXPECT_TRUE(SeesButton("DailyRewardsButton"));

  // The days in a row stand under the badge, in its column, clear of the mission's card beside it.
  const auto widget = Find<liveops::DailyRewardsMainMenuScreen>();
  ASSERT_TRUE(widget);
  const auto edgeOf = [](const Object& object, float side) {
    const auto& rect = *object.GetComponent<ui::Rect>();
    return rect.ScreenPoint({side * rect.size().x / 2, 0}).x;
  };
  const Object& streak = *widget->streakText->object().parent();
  const Object& badge = widget->dailyRewardButton->object();
  constexpr float kSlack = 4;  // Pixels.
  EXPECT_LE(edgeOf(streak, 1), edgeOf(badge, 1) + kSlack);
  EXPECT_GE(edgeOf(streak, -1), edgeOf(badge, -1) - kSlack);
}

TEST_F(DailyCalendar, AClaimThatFailsLeavesTheCalendarOpenToCloseAndOpenAgain) {
  for (const std::string cohort : {"default", "classic_calendar"}) {
    SCOPED_TRACE(cohort);
    LaunchOn(cohort);
    // Today's row has lost its animation, so the claim fails as it fills the row.
    auto& today = *Overview().rowViews[0];
    const auto pop = today.dayBackgroundAnimation;
    today.dayBackgroundAnimation = {};
    {
      const test::ExpectedError failure("[DailyRewardsController] The calendar failed");
      ClickWhenShown("DailyRewardsButton");
      Do("wait 3");
    }
    EXPECT_TRUE(Overview().IsShowing());
    EXPECT_FALSE(Overview().blocker->activeSelf());
    EXPECT_FALSE(Picker().IsShowing());
    EXPECT_EQ(State("coins"), 0);
    Do("click CloseDailyRewards; wait 0.5");
    EXPECT_FALSE(Overview().IsShowing());

    // Mended, it deals today's cards as if nothing had happened.
    today.dayBackgroundAnimation = pop;
    OpenCalendar(true);
    ClickWhenShown("ContinueCard1");
    Finish(1, {});
    Do("wait 1");
    EXPECT_EQ(State("coins"), 100);
  }
}

}  // namespace
}  // namespace dorvent
