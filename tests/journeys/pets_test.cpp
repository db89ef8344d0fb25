#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/values/game_values.h"
#include "core/values/pet_values.h"
#include "drive/bot/knife_bot.h"
#include "drive/hand.h"
#include "engine/render/camera.h"
#include "engine/scene/keys.h"
#include "engine/ui/sight.h"
#include "journeys/journey.h"
#include "pets/avatar_ui/avatar_ui.h"
#include "pets/avatar_ui/food_gameplay_screen.h"
#include "pets/introduction/avatar_introduction_tutorial.h"
#include "pets/introduction/new_monster_ui.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::test {
namespace {

/// From assets/pets.json: the first set's stages unlock at these levels and pay these coins.
constexpr int kStageLevels[] = {1, 2, 5, 9};
constexpr int kStageRewards[] = {100, 150, 250, 400};
constexpr int kHungerSeconds = 1800;
/// Confirming a level-up shrinks its popup, and the evolution takes 4.5 s before the new stage.
constexpr double kUntilNewStage = 4.7;
/// Its reward shows for 2 s more, and counts into the balance in 1 s.
constexpr double kUntilRewardPaid = 3.6;

core::PetValues& Pet() {
  return PetState();
}

bool LevelUpPending() {
  return Pet().currentFeedCounter.Value >= 5;
}

class Pets : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  /// Wins the first level and goes on from the win screen.
  void WinTheFirstLevel() {
    Launch({.cohort = GetParam()});
    EXPECT_FALSE(SeesButton("PetButton")) << "the pet is met after the first won level";
    Do("run");
    const std::string onward = GetParam() == "pets" ? "Continue" : "NoThanks";
    driver->session().WaitUntil([&] { return SeesButton("CloseAd") || SeesButton(onward); }, 20);
    if (SeesButton("CloseAd")) Do("click CloseAd");
    ClickWhenShown(onward);
  }

  /// The pet hatches after the first won level, and its screen opens with the introduction on the
  /// next menu.
  void MeetThePet() {
    WinTheFirstLevel();
    ClickWhenShown("OpenEgg");
    ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("Feed"); }, 20));
    Do("wait 1");
    EXPECT_TRUE(Pet().isTutorialIntroduced.Value);
    EXPECT_FALSE(Pet().isTutorialStart.Value);
    EXPECT_EQ(Pet().currentFoodCount.Value, 10) << "the first bucket is topped up";
  }

  /// Closes the pet screen once the introduction lets it.
  void LeaveThePet() { ClickWhenShown("ClosePet"); }

  /// Holds the feed button for that long, and lifts the finger unless told otherwise.
  void HoldFeed(double seconds, bool lift = true) { HoldButton("Feed", seconds, lift); }

  /// Feeds through the keyboard's up arrow until the level is done: it rises at once, or waits
  /// for the player to confirm its new stage.
  void FeedByKeyboardThroughLevel() {
    const int level = Pet().currentLevel.Value;
    HeldKeys().Press("Up");
    const bool done = driver->session().WaitUntil(
        [level] { return Pet().currentLevel.Value != level || LevelUpPending(); }, 30);
    HeldKeys().Release("Up");
    ASSERT_TRUE(done);
    Do("wait 1.2");
  }

  void Evolve() {
    ClickWhenShown("Evolve");
    // A second confirmation in the popup's fade is not a second level.
    Do("click Evolve");
  }

  int coins = 0;
};

TEST_P(Pets, ACutsScorePopsUpOnlyOnceTheBucketIsFull) {
  Launch({.cohort = GetParam()});
  const auto popsUp = [] {
    return std::ranges::any_of(ui::Look().texts, [](const ui::SeenText& seen) {
      return seen.text.size() > 1 && seen.text.front() == '+';
    });
  };
  drive::KnifeBot bot;
  bool beforeFull = false;
  bool afterFull = false;
  TapWhen(
      [&](double) {
        const bool full = Pet().currentFoodCount.Value >= Pet().currentFoodBucketSize.Value;
        (full ? afterFull : beforeFull) |= popsUp();
        return bot.WantsTap();
      },
      120);
  ASSERT_EQ(Phase(), "won");
  EXPECT_EQ(Pet().currentFoodCount.Value, Pet().currentFoodBucketSize.Value);
  EXPECT_FALSE(beforeFull) << "cuts feed the pet first";
  EXPECT_TRUE(afterFull);
}

TEST_P(Pets, EachLevelsFoodThenFeedingToEveryStageOfTheFirstSetWithItsRewards) {
  MeetThePet();
  const int firstTargets = Pet().savedAverageSum.Value;
  EXPECT_EQ(Pet().savedAverageCounter.Value, 1);
  EXPECT_GT(firstTargets, 0);

  // The first level: one bucket of 10, fed by holding the button, then its evolution.
  HoldFeed(6);
  EXPECT_EQ(Pet().currentFoodCount.Value, 0);
  EXPECT_EQ(Pet().currentEatenFood.Value, 10);
  EXPECT_TRUE(LevelUpPending());
  EXPECT_FALSE(Pet().isStarving.Value) << "a full bucket is eaten";
  coins = State("coins");
  Evolve();
  Do(fmt::format("wait {}; wait {}", kUntilNewStage, kUntilRewardPaid));
  EXPECT_EQ(Pet().currentLevel.Value, 2);
  EXPECT_EQ(Pet().currentAvatarModelIndex.Value, 1);
  EXPECT_EQ(State("coins"), coins + kStageRewards[1]);
  // No level has ended with a count of its own since the first: the requirement is its floor.
  EXPECT_EQ(Pet().currentFoodToEvolve.Value,
            std::max(static_cast<int>(1.015f * static_cast<float>(firstTargets)), 50) + 5);
  EXPECT_EQ(Pet().currentFoodBucketSize.Value, Pet().currentFoodToEvolve.Value / 5);

  // Each won level adds its cuts to the stock, up to a bucket, and its targets to the average.
  LeaveThePet();
  int targets = firstTargets;
  for (int level = 1; level < 10; ++level) {
    SCOPED_TRACE(level);
    const int stock = Pet().currentFoodCount.Value;
    const int bucket = Pet().currentFoodBucketSize.Value;
    const Json won = Do("play 1");
    targets += won["targets"].As<int>();
    EXPECT_EQ(Pet().currentFoodCount.Value, std::min(bucket, stock + won["cuts"].As<int>()));
    EXPECT_EQ(Pet().savedAverageCounter.Value, level + 1);
    EXPECT_EQ(Pet().savedAverageSum.Value, targets);
  }

  // The rest of the set, through the keyboard's feeding: levels without a stage rise at once.
  Do("click PetButton; wait 1");
  for (int stage = 2; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    while (Pet().currentLevel.Value < kStageLevels[stage] - 1 || !LevelUpPending()) {
      const int previous = Pet().currentFoodToEvolve.Value;
      const int level = Pet().currentLevel.Value;
      FeedByKeyboardThroughLevel();
      if (Pet().currentLevel.Value == level) continue;
      const float average =
          static_cast<float>(Pet().savedAverageSum.Value / Pet().savedAverageCounter.Value);
      const int expected = static_cast<int>(
          std::max(std::max(1.015f * average, static_cast<float>(previous)), 50.0f) + 5);
      EXPECT_EQ(Pet().currentFoodToEvolve.Value, expected);
      EXPECT_EQ(Pet().currentAvatarModelIndex.Value, stage - 1) << "no stage before its level";
    }
    coins = State("coins");
    Evolve();
    Do(fmt::format("wait {}; wait {}", kUntilNewStage, kUntilRewardPaid));
    EXPECT_EQ(Pet().currentLevel.Value, kStageLevels[stage]);
    EXPECT_EQ(Pet().currentAvatarModelIndex.Value, stage);
    EXPECT_EQ(Pet().currentAvatarSetIndex.Value, 0);
    EXPECT_EQ(State("coins"), coins + kStageRewards[stage]);
  }

  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(Pet().currentLevel.Value, kStageLevels[3]);
  EXPECT_EQ(Pet().currentAvatarModelIndex.Value, 3);
  EXPECT_EQ(State("coins"), coins + kStageRewards[3]);
  Do("play 1");
}

TEST_P(Pets, NothingShownIsLostWhenTheGameIsKilledAtAnyStep) {
  MeetThePet();
  // While food is being eaten: what was not saved goes back to the stock.
  HoldFeed(1.7, false);
  EXPECT_GT(Pet().currentEatenFood.Value, 1);
  Do("relaunch kill; until menu; wait 1");
  EXPECT_TRUE(SeesButton("PetButton")) << "an introduction that was under way does not come back";
  EXPECT_EQ(Pet().currentEatenFood.Value + Pet().currentFoodCount.Value, 10);
  EXPECT_EQ(Pet().currentLevel.Value, 1);

  // A level-up that waits for its confirmation is offered again.
  Do("click PetButton; wait 1");
  HoldFeed(6);
  ASSERT_TRUE(LevelUpPending());
  ASSERT_TRUE(SeesButton("Evolve"));
  Do("relaunch kill; until menu; wait 1");
  EXPECT_TRUE(LevelUpPending());
  Do("click PetButton; wait 1.2");
  EXPECT_TRUE(SeesButton("Evolve"));

  // An evolution broken off before its new stage is offered again, and pays once.
  coins = State("coins");
  Evolve();
  Do("wait 2.5; relaunch kill; until menu; wait 1");
  EXPECT_EQ(Pet().currentLevel.Value, 1);
  EXPECT_EQ(State("coins"), coins);
  Do("click PetButton; wait 1.2");
  Evolve();

  // Its reward is the player's from the moment it shows, before it is counted in.
  Do(fmt::format("wait {}", kUntilNewStage));
  EXPECT_EQ(Pet().currentLevel.Value, 2);
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(Pet().currentLevel.Value, 2);
  EXPECT_EQ(Pet().currentAvatarModelIndex.Value, 1);
  EXPECT_EQ(State("coins"), coins + kStageRewards[1]);

  // Levels without a stage pay nothing; closing the screen while a reward counts in pays the rest
  // at once.
  Do("click PetButton; wait 1");
  while (!LevelUpPending())
    FeedByKeyboardThroughLevel();
  EXPECT_EQ(Pet().currentLevel.Value, kStageLevels[2] - 1);
  EXPECT_EQ(State("coins"), coins + kStageRewards[1]);
  Evolve();
  Do(fmt::format("wait {}; wait 2.3; click ClosePet", kUntilNewStage));
  EXPECT_EQ(State("coins"), coins + kStageRewards[1] + kStageRewards[2]);
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(State("coins"), coins + kStageRewards[1] + kStageRewards[2]);
}

TEST_P(Pets, TheHungerTimerRunsOnTheWallClockAcrossADay) {
  MeetThePet();
  EXPECT_TRUE(Pet().isStarving.Value);
  HoldFeed(6);
  EXPECT_FALSE(Pet().isStarving.Value);

  Do(fmt::format("clock +{}; wait 2", kHungerSeconds - 60));
  EXPECT_FALSE(Pet().isStarving.Value);
  // A restart before the due time goes on waiting for it.
  Do("relaunch kill; until menu; wait 1.5");
  EXPECT_FALSE(Pet().isStarving.Value);
  Do("clock +90; wait 2");
  EXPECT_TRUE(Pet().isStarving.Value) << "hungry again once the time has come";

  // Fed again, and away for the rest of the day: hungry at once on the next start.
  Do("click PetButton; wait 1.2");
  coins = State("coins");
  Evolve();
  Do(fmt::format("wait {}; wait {}", kUntilNewStage, kUntilRewardPaid));
  ASSERT_EQ(Pet().currentLevel.Value, 2);
  HeldKeys().Press("Up");
  driver->session().WaitUntil([] { return Pet().currentFeedCounter.Value == 1; }, 10);
  HeldKeys().Release("Up");
  Do("wait 0.5");
  EXPECT_FALSE(Pet().isStarving.Value);
  Do("relaunch kill; clock +86400; until menu; wait 0.1");
  EXPECT_TRUE(Pet().isStarving.Value);
}

TEST_P(Pets, TheEggOpensAtATapAndTheIntroductionEndsEvenAfterAnEarlyConfirm) {
  WinTheFirstLevel();
  ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("OpenEgg"); }, 20));
  const auto egg = Find<pets::NewMonsterUI>();
  ASSERT_TRUE(egg);
  EXPECT_FALSE(egg->_isTapToOpenActive);
  // A tap before the prompt opens the egg, and a second one changes nothing.
  Do("click OpenEgg; click OpenEgg");
  ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("Feed"); }, 20));
  EXPECT_EQ(Pet().currentFoodCount.Value, 10);
  const auto screen = Find<pets::AvatarUI>();
  const auto tutorial = Find<pets::AvatarIntroductionTutorial>();
  ASSERT_TRUE(screen && tutorial && tutorial->IsTutorialActive());
  EXPECT_FALSE(SeesButton("ClosePet"));
  EXPECT_FALSE(SeesButton("SpecialFood"));

  // The feed button pressed before its hand shows keeps the hand away.
  Do("wait 1");
  HoldFeed(0, false);
  driver->session().WaitUntil(LevelUpPending, 10);
  Do("release");
  EXPECT_FALSE(screen->object().FindDescendant("FeedHand")->activeSelf());

  // The popup is up before the introduction's step for it begins: a confirm then still counts.
  Do("wait 1.05; click Evolve");
  LeaveThePet();
  EXPECT_FALSE(tutorial->IsTutorialActive());
  EXPECT_EQ(Pet().currentLevel.Value, 2);
  EXPECT_TRUE(SeesButton("PetButton"));
  Do("click PetButton; wait 1");
  EXPECT_TRUE(SeesButton("SpecialFood"));
  EXPECT_TRUE(SeesButton("ClosePet"));
}

TEST_P(Pets, HoldingFeedsEverFasterAndTheBarAndTheCounterShowTheBucket) {
  MeetThePet();
  const auto screen = Find<pets::AvatarUI>();
  const auto counter = Find<pets::FoodGameplayScreen>(Inactive::Include);
  ASSERT_TRUE(screen && counter);
  EXPECT_EQ(counter->foodText->text(), "10/10\nFULL") << "the stock fills the bucket";

  // The first item after half a second held, the next 2 % sooner.
  HoldFeed(0.45, false);
  EXPECT_EQ(Pet().currentEatenFood.Value, 0);
  Do("wait 0.1");
  EXPECT_EQ(Pet().currentEatenFood.Value, 1);
  Do("wait 0.39");
  EXPECT_EQ(Pet().currentEatenFood.Value, 1);
  Do("wait 0.1");
  EXPECT_EQ(Pet().currentEatenFood.Value, 2);
  // Lifting the finger keeps both the time held and the speed.
  Do("release; wait 1");
  EXPECT_EQ(Pet().currentEatenFood.Value, 2);
  HoldFeed(0.36, false);
  EXPECT_EQ(Pet().currentEatenFood.Value, 2);
  Do("wait 0.1; release; wait 0.6");
  EXPECT_EQ(Pet().currentEatenFood.Value, 3);
  EXPECT_EQ(Pet().currentFoodCount.Value, 7);
  EXPECT_FLOAT_EQ(screen->_levelBarImage->fillAmount, 0.3f) << "eaten over the first bucket";
  EXPECT_EQ(screen->_foodText->text(), "7/10");

  // Later levels fill the bar by buckets: those eaten, and the one being eaten.
  HoldFeed(5);
  Evolve();
  Do(fmt::format("wait {}; wait {}", kUntilNewStage, kUntilRewardPaid));
  HeldKeys().Press("Up");
  driver->session().WaitUntil([] { return Pet().currentFeedCounter.Value == 2; }, 10);
  Do("wait 0.05");
  HeldKeys().Release("Up");
  Do("wait 0.6");
  const float bucket = static_cast<float>(Pet().currentFoodBucketSize.Value);
  EXPECT_GT(Pet().currentEatenFood.Value, 0);
  EXPECT_FLOAT_EQ(screen->_levelBarImage->fillAmount,
                  (2 * bucket + static_cast<float>(Pet().currentEatenFood.Value)) / (5 * bucket));
}

TEST_P(Pets, ASpecialFoodVideoFeedsABucketOnlyWhenWatched) {
  MeetThePet();
  // After a restart the introduction is over, and the special food is on offer.
  Do("relaunch kill; until menu; wait 1; click PetButton; wait 1");
  for (const char* video : {"fail", "none"}) {
    SCOPED_TRACE(video);
    Do(fmt::format("sdk rewarded {}; click SpecialFood; wait 4", video));
    EXPECT_EQ(Pet().currentEatenFood.Value, 0);
    EXPECT_TRUE(Pet().isStarving.Value);
  }
  Do("sdk rewarded ok; click SpecialFood; wait 5");
  EXPECT_EQ(Pet().currentEatenFood.Value, 10) << "the first level's bucket";
  EXPECT_TRUE(LevelUpPending());
  EXPECT_EQ(Pet().currentFoodCount.Value, 10) << "no stock is spent";
  EXPECT_TRUE(SeesButton("Evolve"));
}

TEST_P(Pets, ASpecialFoodBucketBrokenOffByAKillOrTheWayOutIsFedOnTheNextVisit) {
  MeetThePet();
  Do("relaunch kill; until menu; wait 1; click PetButton; wait 1");
  // The video takes 2 s, and the first level's bucket a second more: killed in the middle of it.
  Do("sdk rewarded ok; click SpecialFood; wait 2.4");
  ASSERT_GT(Pet().currentEatenFood.Value, 0);
  ASSERT_LT(Pet().currentEatenFood.Value, 10) << "killed in the middle of the bucket";
  Do("relaunch kill; until menu; wait 1; click PetButton; wait 3");
  EXPECT_EQ(Pet().currentEatenFood.Value, 10) << "the bucket that the video gave, once";
  EXPECT_EQ(Pet().specialFoodOwed.Value, 0);
  EXPECT_EQ(Pet().currentFoodCount.Value, 10) << "no stock is spent";
  ClickWhenShown("Evolve");
  Do(fmt::format("wait {}; wait {}", kUntilNewStage, kUntilRewardPaid));

  // The next level's bigger bucket, left by the way out.
  ASSERT_EQ(Pet().currentLevel.Value, 2);
  ASSERT_EQ(Pet().currentFeedCounter.Value, 0);
  Do("sdk rewarded ok; click SpecialFood; wait 2.4; click ClosePet; wait 0.5");
  ASSERT_GT(Pet().currentEatenFood.Value, 0);
  Do("click PetButton; wait 8");
  EXPECT_EQ(Pet().currentFeedCounter.Value, 1) << "a whole bucket, once";
  EXPECT_EQ(Pet().currentEatenFood.Value, 0);
  EXPECT_EQ(Pet().specialFoodOwed.Value, 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, Pets, testing::Values("pets", "classic_pets"),
                         [](const auto& look) { return look.param; });

/// The other variant: the pet's egg comes on a card of its own, on the menu after the first win.
TEST_F(Journey, TheOtherNewPetScreenHatchesThePetOnTheNextMenuAtOneTap) {
  Launch({.cohort = "pets_v1_1"});
  Do("run");
  ClickWhenShown("Continue");
  ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("OpenEgg"); }, 20));
  EXPECT_EQ(Phase(), "menu");
  EXPECT_EQ(State("level"), 1);
  EXPECT_TRUE(Pet().isTutorialStart.Value);
  EXPECT_FALSE(Pet().isTutorialIntroduced.Value);
  Do("wait 1.2");
  if (const char* folder = std::getenv("DORVENT_SHOTS")) {
    Do(fmt::format("shot {}/pets_v1_1_egg.png", folder));
  }
  Do("click OpenEgg; click OpenEgg");
  ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesButton("Feed"); }, 5));
  EXPECT_EQ(Pet().currentFoodCount.Value, 10);
  EXPECT_FALSE(SeesButton("OpenEgg"));
  const auto tutorial = Find<pets::AvatarIntroductionTutorial>();
  ASSERT_TRUE(tutorial && tutorial->IsTutorialActive());
  EXPECT_TRUE(Pet().isTutorialIntroduced.Value);

  Do("relaunch kill; until menu; wait 2");
  EXPECT_FALSE(SeesButton("OpenEgg")) << "the pet hatches once";
  EXPECT_TRUE(SeesButton("PetButton"));
}

/// Looks at the pet screen at each stage of the first set, at its popups, and at the counter in a
/// level. With DORVENT_SHOTS set to a folder, each moment is kept there as a picture.
class PetsSeen : public Pets {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/pets_{}_{}.png", folder, GetParam(), moment));
  }

  /// The pet stands between the level bar and the feed button, and in the middle.
  static void ExpectInFrame() {
    const auto manager = pets::AvatarV1Controller::Instance();
    ASSERT_TRUE(manager && manager->Avatar() && manager->Avatar()->CurrentAvatarModel());
    const Object& stage = manager->Avatar()->CurrentAvatarModel()->object();
    const Vec3 feet = Camera::Main()->WorldToViewport(stage.position());
    const Vec3 mouth = Camera::Main()->WorldToViewport(
        manager->Avatar()->CurrentAvatarModel()->MouthPos()->position());
    EXPECT_NEAR(feet.x, 0.5f, 0.01f);
    EXPECT_GT(feet.y, 0.2f) << "above the feed button";
    EXPECT_LT(mouth.y, 0.7f) << "below the level bar";
  }
};

TEST_P(PetsSeen, EveryStageOfTheFirstSetAndEveryPopupInBothLooks) {
  Launch({.cohort = GetParam()});
  drive::KnifeBot bot;
  bool shot = false;
  const double start = driver->session().time();
  TapWhen(
      [&](double) {
        if (!shot && driver->session().time() > start + 6) {
          shot = true;
          Shoot("counter");
        }
        return bot.WantsTap();
      },
      120);
  ASSERT_EQ(Phase(), "won");
  const std::string onward = GetParam() == "pets" ? "Continue" : "NoThanks";
  driver->session().WaitUntil([&] { return SeesButton("CloseAd") || SeesButton(onward); }, 20);
  if (SeesButton("CloseAd")) Do("click CloseAd");
  ClickWhenShown(onward);
  driver->session().WaitUntil([this] { return SeesButton("OpenEgg"); }, 20);
  Do("wait 4.2");
  Shoot("egg");
  Do("click OpenEgg");
  driver->session().WaitUntil([this] { return SeesButton("Feed"); }, 20);
  Do("wait 3.5");
  Shoot("introduction");
  // An introduction does not come back after a restart: the screen is as any later visit sees it.
  Do("relaunch kill; until menu; wait 1; click PetButton; wait 1.5");
  Shoot("stage0");
  ExpectInFrame();

  HoldFeed(2.2, false);
  Shoot("feeding");
  Do("wait 4; release; wait 2.6");
  Shoot("level_up");
  EXPECT_TRUE(SeesButton("Evolve"));
  for (int stage = 1; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    if (stage > 1) {
      while (!LevelUpPending())
        FeedByKeyboardThroughLevel();
      Do("wait 2");
      Shoot(fmt::format("level_up{}", stage));
    }
    Evolve();
    Do("wait 2");
    if (stage == 1) Shoot("evolving");
    Do(fmt::format("wait {}", kUntilNewStage - 2 + 0.2));
    if (stage == 1) Shoot("reward");
    Do(fmt::format("wait {}", kUntilRewardPaid));
    Shoot(fmt::format("stage{}", stage));
    ExpectInFrame();
  }
  LeaveThePet();
  Do("wait 1");
  Shoot("menu");
  EXPECT_TRUE(SeesButton("PetButton"));
}

INSTANTIATE_TEST_SUITE_P(Looks, PetsSeen, testing::Values("pets", "classic_pets"),
                         [](const auto& look) { return look.param; });

}  // namespace
}  // namespace dorvent::test
