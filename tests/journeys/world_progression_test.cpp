#include "progression/world_progression/world_progression.h"

#include "core/values/game_values.h"
#include "engine/ui/slider.h"
#include "journeys/journey.h"

namespace dorvent {
namespace {

/// With world progression a world has five levels, and there are eight: the levels numbered 5 to
/// 9 are the desert's, 10 to 14 the lagoon's, and 35 to 39 the last world's. (The first world ends
/// where a new player is given a knife.)
constexpr int kLastLevelOfTheDesert = 9;
constexpr int kAllLevels = 40;
/// The popup slides out this long after a win, and the panel comes this long after the menu.
constexpr double kFilledSeconds = 1.8;
constexpr double kPopupSeconds = 1.5;
constexpr double kPanelSeconds = 0.5;

class WorldProgressionJourney : public test::Journey,
                                public testing::WithParamInterface<std::string> {
 protected:
  /// Wins this level, and waits on the win screen until the popup has filled and gone.
  void Win() {
    Do("run");
    drive::Session& session = driver->session();
    session.WaitUntil([this] { return SeesButton("CloseAd") || SeesButton("Continue"); }, 20);
    if (SeesButton("CloseAd")) Do("click CloseAd");
    Do(fmt::format("wait {}", kFilledSeconds));
    shownOnWin = SeesText(fmt::format("LEVEL {}", State("level") + 1));
    Do(fmt::format("wait {}", kPopupSeconds));
  }

  void GoOn() {
    ClickWhenShown("Continue");
    Do("until menu");
    Settle();
  }

  /// Closes the offer to remove adverts that the classic look makes at a launch.
  void Settle() {
    Do(fmt::format("wait {}", kPanelSeconds));
    if (SeesButton("BuyNoAds")) ClickWhenShown("CloseNoAds");
    Do(fmt::format("wait {}", kPanelSeconds));
  }

  static bool Flag() { return Values().worldUnlockPanelNeedShow.Value; }

  /// The popup named the next level on the win screen.
  bool shownOnWin = false;
};

TEST_P(WorldProgressionJourney, AWorldIsFinishedAndTheNextOneWelcomedAtItsFirstLevelOnly) {
  Launch({.cohort = GetParam(), .level = kLastLevelOfTheDesert - 1});
  Settle();
  for (const char* text : {"LEVEL 9", "DESERT", "LAGOON", "6", "10"}) {
    EXPECT_TRUE(SeesText(text)) << text;
  }

  // The win before the desert's last level raises the flag, and a kill does not lose it.
  Win();
  EXPECT_TRUE(shownOnWin);
  EXPECT_TRUE(Flag());
  Do("relaunch kill; until menu");
  Settle();
  EXPECT_TRUE(Flag());
  EXPECT_FALSE(SeesText("WELCOME TO")) << "the desert's last level is no world's first";
  EXPECT_TRUE(SeesText("LEVEL 10"));

  Win();
  EXPECT_TRUE(shownOnWin);
  EXPECT_TRUE(Flag());
  GoOn();
  EXPECT_FALSE(Flag());
  EXPECT_TRUE(SeesText("WELCOME TO"));
  EXPECT_TRUE(SeesText("NEW WORLD UNLOCKED!"));
  EXPECT_TRUE(SeesText("LAGOON"));
  Do("click ContinueWorldUnlock; wait 0.5");
  EXPECT_FALSE(SeesText("WELCOME TO"));
  for (const char* text : {"LEVEL 11", "LAGOON", "AUTUMN", "11", "15"}) {
    EXPECT_TRUE(SeesText(text)) << text;
  }

  // Welcomed once: the next launch at the same level shows no panel.
  Do("relaunch quit; until menu");
  Settle();
  EXPECT_FALSE(SeesText("WELCOME TO"));
}

TEST_P(WorldProgressionJourney, AfterTheLastWorldTheEndPanelIsShownOnceAndTheBarIsGone) {
  Launch({.cohort = GetParam(), .level = kAllLevels - 2});
  Settle();
  EXPECT_TRUE(SeesText("END")) << "no world comes after the last";
  EXPECT_TRUE(SeesText("36"));
  EXPECT_TRUE(SeesText("40"));

  Win();
  GoOn();
  Win();
  GoOn();
  EXPECT_TRUE(SeesText("CONGRATULATIONS!"));
  EXPECT_TRUE(SeesText("ALL WORLDS UNLOCKED!"));
  EXPECT_FALSE(SeesText("WELCOME TO"));
  EXPECT_FALSE(SeesText("END"));
  Do("click CloseWorldUnlock; wait 0.5");
  EXPECT_FALSE(SeesText("CONGRATULATIONS!"));

  Win();
  EXPECT_FALSE(shownOnWin) << "the popup no longer comes at a win";
  GoOn();
  EXPECT_FALSE(SeesText("CONGRATULATIONS!"));
  EXPECT_EQ(State("level"), kAllLevels + 1);
}

TEST_P(WorldProgressionJourney, ThePopupFillsALevelsShareOfTheBarOnItsOwnAndSlidesOut) {
  Launch({.cohort = GetParam(), .level = kLastLevelOfTheDesert - 2});
  Settle();
  const auto popup = Find<progression::WorldProgression>();
  ASSERT_TRUE(popup);
  const ui::Slider& bar = *popup->progressSlider;

  popup->ShowPopupFilling();
  Do("wait 0.3");
  EXPECT_TRUE(SeesText("LEVEL 7"));
  EXPECT_FLOAT_EQ(bar.value(), 0.4f);
  Do("wait 1.4");
  EXPECT_FLOAT_EQ(bar.value(), 0.6f);
  EXPECT_TRUE(SeesText("LEVEL 8"));
  Do("wait 1.5");
  EXPECT_FALSE(SeesText("LEVEL 8"));
  EXPECT_FALSE(SeesText("DESERT"));
}

INSTANTIATE_TEST_SUITE_P(BothLooks, WorldProgressionJourney,
                         testing::Values("classic_worlds", "worlds"));

class WorldWelcomeBesideTheKnife : public WorldProgressionJourney {};

// In the made-over look a new player is given a knife on the desert's first menu.
TEST_F(WorldWelcomeBesideTheKnife, TheFirstNewWorldIsWelcomedOnceTheGivenKnifeHasBeenClaimed) {
  Launch({.cohort = "worlds", .level = 3});
  Settle();
  Win();
  GoOn();
  Win();
  GoOn();
  ASSERT_TRUE(SeesButton("ContinueToShop")) << "the knife's welcome";
  Do(fmt::format("wait {}", 4 * kPanelSeconds));
  EXPECT_FALSE(SeesText("WELCOME TO")) << "over the knife's welcome";
  EXPECT_FALSE(Flag()) << "taken by the menu, for the welcome that waits";

  Do("click ContinueToShop");
  EXPECT_TRUE(driver->session().WaitUntil([this] { return SeesText("WELCOME TO"); }, 2));
  EXPECT_TRUE(SeesText("DESERT"));
  Do("click ContinueWorldUnlock; wait 0.5");
  EXPECT_FALSE(SeesText("WELCOME TO"));
}

}  // namespace
}  // namespace dorvent
