#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/coins/wallet.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "engine/scene/find.h"
#include "engine/scene/shared.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "progression/achievements/achievement_screens.h"
#include "progression/achievements/long_term_achievement_manager.h"

namespace dorvent::test {
namespace {

using progression::LongTermAchievementManager;
using progression::LongTermAchievementsConfigAsset;
using progression::LTAchievementData;

/// The won levels' achievement, whose tiers need 3, 10 and 30 wins.
constexpr int kLevels = 5;
/// A level with obstacles to die on.
constexpr int kLostLevel = 1;
const std::vector<std::string> kCohorts = {"achievements", "classic_achievements"};

struct Tier {
  int state = 0;
  int value = 0;
};

class Achievements : public Journey {
 protected:
  static const std::vector<LTAchievementData>& List() {
    return Shared<LongTermAchievementsConfigAsset>().config.achievementDataList;
  }

  static Tier Kept(int id) {
    const std::string text = Prefs().GetString(fmt::format("LTA_{}", id), "0-0");
    Tier tier;
    std::sscanf(text.c_str(), "%d-%d", &tier.state, &tier.value);
    return tier;
  }

  static std::map<int, Tier> AllKept() {
    std::map<int, Tier> kept;
    for (const LTAchievementData& data : List()) {
      kept[data.achievementID] = Kept(data.achievementID);
    }
    return kept;
  }

  /// The coins of the tiers completed between the two.
  static int TierCoins(const std::map<int, Tier>& before, const std::map<int, Tier>& after) {
    int coins = 0;
    for (const LTAchievementData& data : List()) {
      for (int tier = before.at(data.achievementID).state;
           tier < after.at(data.achievementID).state; ++tier) {
        coins += data.rewards[tier].ListReward().front().Value();
      }
    }
    return coins;
  }

  /// All that the won levels' achievement has counted, through its tiers.
  static int WinsCounted(Tier tier) {
    const LTAchievementData& levels = List().at(kLevels - 1);
    int counted = tier.value;
    for (int i = 0; i < tier.state; ++i) {
      counted += levels.neededValues[i];
    }
    return counted;
  }

  static bool SeesPanel() {
    const auto canvas = FindObject("LongTermAchievementWinScreen", Inactive::Include);
    return canvas && canvas->active();
  }

  /// From a won level, past its interstitial and the offer to multiply the coins, to the panel.
  void ToThePanel(const std::string& cohort) {
    Do("wait 2.5");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1");
    ClickWhenShown(cohort == "achievements" ? "Continue" : "NoThanks");
    driver->session().WaitUntil([] { return SeesPanel(); }, 5);
    ASSERT_TRUE(SeesPanel());
  }

  /// Wins the level, and waits for its reward to settle before reading it.
  int WinAndReadTheReward() {
    Do("run");
    if (Phase() != "won") return -1;
    Do("wait 2.5");
    if (SeesButton("CloseAd")) Do("click CloseAd");
    Do("wait 2");
    return Values().extraScore.Value;
  }

  void ToTheMenu() {
    for (int i = 0; i < 6 && Phase() != "menu"; ++i) {
      Do("play 0");
    }
    ASSERT_EQ(Phase(), "menu");
  }
};

TEST_F(Achievements, TiersAreReachedOverManyLevelsAndEachIsPaidOnce) {
  for (const std::string& cohort : kCohorts) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort});
    int wins = 0;
    int tiersPaid = 0;
    int losses = 0;
    while (Kept(kLevels).state < 3) {
      ASSERT_LT(wins + losses, 80);
      const auto before = AllKept();
      const int reward = WinAndReadTheReward();
      if (reward < 0) {
        // A lost level moves nothing.
        ++losses;
        ToTheMenu();
        for (const auto& [id, tier] : AllKept()) {
          EXPECT_EQ(tier.state, before.at(id).state);
          EXPECT_EQ(tier.value, before.at(id).value);
        }
        continue;
      }
      // What the run itself earned by cutting is in the balance by now; the rest is still to come.
      const int coins = State("coins");
      ToTheMenu();
      ++wins;
      const auto after = AllKept();
      const int tierCoins = TierCoins(before, after);
      if (tierCoins > 0) ++tiersPaid;
      EXPECT_EQ(State("coins") - coins, reward + tierCoins) << "win " << wins;
      EXPECT_EQ(WinsCounted(after.at(kLevels)), wins);
    }
    EXPECT_EQ(wins, 43);
    EXPECT_GE(tiersPaid, 3);
    // Complete for good: further wins neither move it nor pay for it.
    const auto before = AllKept();
    const int reward = WinAndReadTheReward();
    ASSERT_GE(reward, 0);
    const int coins = State("coins");
    ToTheMenu();
    EXPECT_EQ(Prefs().GetString("LTA_5"), "3-0");
    EXPECT_EQ(State("coins") - coins, reward + TierCoins(before, AllKept()));
  }
}

TEST_F(Achievements, ALostLevelCommitsNothing) {
  for (const std::string& cohort : kCohorts) {
    // The same lost level, from no progress and from progress that a win would have paid for.
    std::vector<int> paid;
    for (const bool nearlyThere : {false, true}) {
      SCOPED_TRACE(cohort + (nearlyThere ? ", nearly there" : ""));
      drive::Options options{.cohort = cohort, .level = kLostLevel};
      if (nearlyThere)
        options.prefs = {{"LTA_5", std::string("0-2")}, {"LTA_1", std::string("0-99")}};
      Launch(options);
      const auto before = AllKept();
      const int coins = State("coins");
      for (int deaths = 0; deaths < 5 && Phase() != "failed"; ++deaths) {
        Do("die; wait 1.2");
        if (Phase() == "dead" && SeesButton("NoThanks")) Do("click NoThanks; wait 0.1");
      }
      ASSERT_EQ(Phase(), "failed");
      ToTheMenu();
      EXPECT_EQ(State("level"), kLostLevel);
      for (const auto& [id, tier] : AllKept()) {
        EXPECT_EQ(tier.state, before.at(id).state) << id;
        EXPECT_EQ(tier.value, before.at(id).value) << id;
      }
      paid.push_back(State("coins") - coins);
    }
    EXPECT_EQ(paid[0], paid[1]);
  }
}

TEST_F(Achievements, AKillAtAnyMomentOfThePayoutLosesNothingShown) {
  for (const std::string& cohort : kCohorts) {
    for (const double seconds : {-1.0, 0.0, 0.8, 1.6, 2.4, 3.2, 4.5, 6.0, 9.0}) {
      SCOPED_TRACE(cohort + " " + std::to_string(seconds));
      // The next win completes the first tier of the won levels, for 200.
      Launch({.cohort = cohort, .prefs = {{"LTA_5", std::string("0-2")}}});
      const int before = Coins().total();
      Do("run");
      ASSERT_EQ(Phase(), "won");
      const int owedAtWin = Coins().total();
      EXPECT_GE(owedAtWin, before + 200);
      EXPECT_EQ(Prefs().GetString("LTA_5"), "1-0");
      if (seconds >= 0) {
        ToThePanel(cohort);
        Do(fmt::format("wait {}", seconds));
      }
      Do("relaunch kill; until menu");
      EXPECT_EQ(State("coins"), owedAtWin);
      EXPECT_EQ(State("level"), 1);
      EXPECT_EQ(Prefs().GetString("LTA_5"), "1-0");

      // The tier is not paid again by the next win.
      const auto kept = AllKept();
      const int reward = WinAndReadTheReward();
      ASSERT_GE(reward, 0);
      const int coins = State("coins");
      ToTheMenu();
      EXPECT_EQ(Prefs().GetString("LTA_5"), "1-1");
      EXPECT_EQ(State("coins") - coins, reward + TierCoins(kept, AllKept()));
    }
  }
}

TEST_F(Achievements, ThePanelCountsTheTierAndItsCoinsAndTheWidgetShowsTheNearest) {
  for (const std::string& cohort : kCohorts) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort,
            .prefs = {{"LTA_5", std::string("0-2")}, {"LTA_2", std::string("0-29")}}});
    const auto manager = LongTermAchievementManager::Instance();
    ASSERT_TRUE(manager);
    // 29 of 30 fruit is the nearest to its next tier.
    EXPECT_EQ(manager->mainScreen->Selected(), manager->FindLive("fruit"));
    Do("wait 2");
    EXPECT_TRUE(SeesText("29"));
    EXPECT_TRUE(SeesText("/30"));
    Do("run");
    ASSERT_EQ(Phase(), "won");
    ToThePanel(cohort);
    Do("wait 3");
    EXPECT_TRUE(SeesText("CHAMPION") || SeesText("FRUIT LOVER"));
    // Both tiers are shown, one after the other, before the way on.
    const int owed = Coins().total();
    driver->session().WaitUntil([this] { return SeesButton("ContinueAchievements"); }, 20);
    // A double tap on the way on neither pays again nor skips a step.
    Do("wait 0.6; click ContinueAchievements; click ContinueAchievements; wait 1");
    ToTheMenu();
    EXPECT_EQ(State("coins"), owed);
    EXPECT_EQ(State("level"), 1);
  }
}

}  // namespace
}  // namespace dorvent::test
