/*
 * Plays the wheel of fortune from its badge on the menu to the paid prize, in two cohorts, by
 * sending commands to the running game and reading back its state, buttons and preferences. The
 * usual path launches with the badge on show, enters for coins or a video, lets "run" play until
 * the knife sticks, copies the prize, claims it and compares the balance or the owned knives with
 * that copy. Kills at the payment, in the level, on the win panel and after the claim check that
 * the fee and the prize each count once. A separate fixture runs the wheel beside the mission.
 */
#include <cstdlib>
#include <fstream>

#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/wheel_part_handler.h"
#include "core/movement/rotate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/device.h"
#include "engine/ui/palette.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "liveops/rewards/reward_handler.h"
#include "liveops/rewards/reward_model.h"
#include "platform/preferences.h"
#include "progression/mission/singular_mission.h"

namespace dorvent::test {
namespace {

using bonus::WheelOfFortuneConfigAsset;
using bonus::WheelOfFortuneManager;
using bonus::WheelPart;
using bonus::WheelPartType;
using testing::ElementsAre;

/// A stored level at which both cohorts offer the wheel, with no other popup on the menu.
constexpr int kWheelLevel = 7;
// Enough for the fee in both cohorts, whereas the 100 coins of the video test fall short of it and
// hide the pay button.
constexpr int kCoins = 1000;
constexpr const char* kBadge = "WheelOfFortuneButton";
constexpr const char* kPay = "WheelOfFortunePay";
constexpr const char* kVideo = "WheelOfFortuneVideo";
constexpr const char* kNoThanks = "NoThanksWheelOfFortune";
constexpr const char* kClaim = "CollectWheelOfFortune";
constexpr const char* kRetry = "WheelOfFortuneRetry";

class WheelOfFortune : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  // Does nothing unless DORVENT_SHOTS names a folder. The cohort is part of the picture's name, so
  // the two runs of a test do not overwrite each other.
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/wheel_{}_{}.png", folder, GetParam(), moment));
  }

  // An ASSERT that fails in a helper leaves the helper alone, as GoogleTest returns from the
  // current function, so the test itself goes on to its next line.
  void LaunchAtTheWheel(int coins = kCoins) {
    Launch({.cohort = GetParam(), .level = kWheelLevel, .coins = coins});
    ASSERT_TRUE(SeesButton(kBadge));
  }

  /// The balanced economy of the made-over cohort asks a higher fee.
  int Fee() const { return WheelOfFortuneManager::Instance()->Config().EntranceFee; }

  static bool LevelActive() {
    // A missing manager counts as no level, so this can be asked at moments when the scene has
    // none.
    const auto manager = WheelOfFortuneManager::Instance();
    return manager && manager->levelActive;
  }

  // Returns a copy. Take it on the win panel, before the claim or a relaunch, because the checks
  // on the payment come after those.
  static WheelPart Prize() { return WheelOfFortuneManager::Instance()->Reward; }

  /// Every segment carries a knife of the prize list.
  static void OnlyKnives() {
    // Both configurations are changed because the cohort decides which one is in use. The amounts
    // stay as they are, and the test with all knives owned relies on that. Call it after the
    // launch and before the fee is paid.
    for (auto* config : {&Shared<WheelOfFortuneConfigAsset>().wheelOfFortuneConfig,
                         &Shared<WheelOfFortuneConfigAsset>().wheelOfFortuneConfigEconomyBalance}) {
      for (WheelPart& part : config->WheelParts)
        part.Type = WheelPartType::Skin;
    }
  }

  // Finds the knife's entry in the prize list by its ID and asks the reward handler about it. A
  // knife that is not on the list counts as not owned.
  static bool Owns(int knife) {
    const auto manager = WheelOfFortuneManager::Instance();
    const liveops::RewardCategoryModel& list = *manager->WinPanel->SkinRewards;
    for (const liveops::RewardModel& entry : list.rewards) {
      if (entry.intData == knife)
        return manager->WinPanel->SkinRewardHandler->IsRewardedWith(list, entry);
    }
    return false;
  }

  // Starts from the menu with the badge on show and ends in the wheel level, ready for "run".
  void PayTheFee() {
    Do(fmt::format("click {}; wait 0.5; click {}; wait 1", kBadge, kPay));
    ASSERT_TRUE(LevelActive());
  }

  /// What the balance and the knives should show once the prize is paid, from the balance before.
  void ExpectPaid(const WheelPart& prize, int before) {
    // The balance before is the one after the fee. A knife must leave it alone, while a coin prize
    // adds its amount: 600 before and an amount of 250 must give 850.
    if (prize.Type == WheelPartType::Skin) {
      EXPECT_TRUE(Owns(prize.SkinId)) << prize.SkinId;
      EXPECT_EQ(State("coins"), before);
    } else {
      EXPECT_EQ(State("coins"), before + prize.Amount);
    }
  }
};

TEST_P(WheelOfFortune, PaidByFeeWonByTapsAndClaimed) {
  LaunchAtTheWheel();
  Shoot("menu");
  Do(fmt::format("click {}; wait 0.5", kBadge));
  EXPECT_TRUE(SeesButton(kPay));
  EXPECT_FALSE(SeesButton(kVideo));
  EXPECT_FALSE(SeesButton(kNoThanks)) << "the refusal comes after its delay";
  Do("wait 3.5");
  EXPECT_TRUE(SeesButton(kNoThanks));
  Shoot("pay");

  Do(fmt::format("click {}; wait 1", kPay));
  const int paid = kCoins - Fee();
  EXPECT_EQ(State("coins"), paid);
  // Already written when the fee is paid, before the level is played, and one above the stored
  // level: 8 for level 7.
  EXPECT_EQ(Prefs().GetInt(WheelOfFortuneManager::LastPlayedWheelLevelKey), kWheelLevel + 1);
  ASSERT_TRUE(LevelActive());
  // The wheel's stage lies far below the course, so the knife's height shows that it was moved
  // there.
  EXPECT_LT(Do("state")["knife"]["y"].As<float>(), -1900);
  Shoot("level");
  // A quarter turn a second about the course axis, facing the knife.
  const Object& wheel = WheelOfFortuneManager::Instance()->wheelLevelController->Rotator->object();
  const Quat before = wheel.localRotation();
  Do("wait 0.5");
  // The turn between the two samples, in the wheel's own frame: 90 degrees a second for 0.5
  // seconds gives 45. The axis is compared without its sign, since either direction will do.
  const Quat turn = glm::inverse(before) * wheel.localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45, 1);
  EXPECT_NEAR(std::abs(glm::axis(turn).z), 1, 1e-3);

  Do("run");
  ASSERT_EQ(Phase(), "won");
  Shoot("won");
  const WheelPart prize = Prize();
  EXPECT_FALSE(WheelOfFortuneManager::Instance()->wheelLevelController->Rotator->enabled())
      << "the wheel stops where the knife stuck";
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  ExpectPaid(prize, paid);
  // The wheel level is an extra and does not move the player on in the course.
  EXPECT_EQ(State("level"), kWheelLevel);
  EXPECT_FALSE(SeesButton(kBadge)) << "the wheel is not due again at once";
}

TEST_P(WheelOfFortune, TheVideoPaysWhenTheCoinsFallShortAndAFailedOneDoesNothing) {
  LaunchAtTheWheel(/*coins=*/100);
  Do(fmt::format("click {}; wait 0.5", kBadge));
  EXPECT_FALSE(SeesButton(kPay));
  Do("events; sdk rewarded fail");
  Do(fmt::format("click {}; wait 3", kVideo));
  EXPECT_FALSE(LevelActive());
  EXPECT_TRUE(SeesButton(kVideo)) << "the panel stays after a failed video";
  // "fail" is a video that starts and does not pay, while "none" means there is none to start,
  // which the player has to be told.
  Do(fmt::format("sdk rewarded none; click {}; wait 0.2", kVideo));
  EXPECT_TRUE(SeesText("NO VIDEO")) << "a tap on a video that cannot be had goes unanswered";
  Do("wait 1");
  EXPECT_FALSE(SeesText("NO VIDEO"));
  EXPECT_FALSE(LevelActive());

  Do("sdk rewarded ok");
  Do(fmt::format("click {}; wait 3", kVideo));
  // One event is for the failed video and one for the video that paid. The tap with no video to
  // show adds none.
  EXPECT_THAT(TakeEvents({"rewarded"}),
              ElementsAre("rewarded:WheelOfFortune_Fee", "rewarded:WheelOfFortune_Fee"));
  ASSERT_TRUE(LevelActive());
  EXPECT_EQ(State("coins"), 100);
  Do("run");
  ASSERT_EQ(Phase(), "won");
  const WheelPart prize = Prize();
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  ExpectPaid(prize, 100);
}

TEST_P(WheelOfFortune, ARetryForAVideoSpinsAgainAndPaysOnlyTheLastPrize) {
  LaunchAtTheWheel();
  PayTheFee();
  Do("run");
  ASSERT_EQ(Phase(), "won");
  Do("events; sdk rewarded fail");
  Do(fmt::format("click {}; wait 3", kRetry));
  EXPECT_EQ(Phase(), "won");
  EXPECT_TRUE(SeesButton(kClaim)) << "the panel stays after a failed video";
  Do("sdk rewarded ok");
  Do(fmt::format("click {}; wait 3", kRetry));
  EXPECT_THAT(TakeEvents({"rewarded"}),
              ElementsAre("rewarded:WheelOfFortune_Retry", "rewarded:WheelOfFortune_Retry"));
  EXPECT_EQ(Phase(), "playing");
  EXPECT_FALSE(SeesButton(kClaim));
  EXPECT_TRUE(WheelOfFortuneManager::Instance()->wheelLevelController->Rotator->enabled());
  EXPECT_LT(Do("state")["knife"]["z"].As<float>(), 1) << "the knife is back at the start";

  Do("run");
  ASSERT_EQ(Phase(), "won");
  // Read after the second spin. The balance expected below has just this prize on top of the fee,
  // so paying the first one as well would fail the check.
  const WheelPart prize = Prize();
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  ExpectPaid(prize, kCoins - Fee());
}

TEST_P(WheelOfFortune, AKnifePrizeIsTheFirstKnifeNotOwned) {
  LaunchAtTheWheel();
  // With a knife on every segment, the outcome does not depend on where the throw lands.
  OnlyKnives();
  PayTheFee();
  Do("run");
  ASSERT_EQ(Phase(), "won");
  Shoot("won_knife");
  const WheelPart prize = Prize();
  ASSERT_EQ(prize.Type, WheelPartType::Skin);
  // The lowest knife still to be won comes first, and the claim must unlock that one and leave 20
  // for a later prize.
  EXPECT_EQ(prize.SkinId, 19);
  EXPECT_FALSE(Owns(19));
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  EXPECT_TRUE(Owns(19));
  EXPECT_FALSE(Owns(20));
  EXPECT_EQ(State("coins"), kCoins - Fee());
}

TEST_P(WheelOfFortune, OnceEveryKnifeIsOwnedKnifeSegmentsPayTheirCoinsOnGreen) {
  LaunchAtTheWheel();
  const auto manager = WheelOfFortuneManager::Instance();
  const liveops::RewardCategoryModel& list = *manager->WinPanel->SkinRewards;
  for (const liveops::RewardModel& entry : list.rewards) {
    manager->WinPanel->SkinRewardHandler->UnlockReward(list, entry, nullptr);
  }
  OnlyKnives();
  Do("wait 1");
  // The classic look offers a new knife in gold.
  for (int i = 0; i < 5 && SeesButton("NoThanksGold"); ++i) {
    Do("click NoThanksGold; wait 1");
  }
  PayTheFee();
  const auto& parts = manager->wheelLevelController->Parts;
  ASSERT_EQ(parts.size(), manager->Config().WheelParts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const WheelPart& part = parts[i]->part();
    EXPECT_EQ(part.Type, WheelPartType::Coin) << i;
    EXPECT_TRUE(part.ChangedToCoin) << i;
    // The segment falls back to the amount that its own entry in the configuration carries, even
    // though that entry is marked as a knife.
    EXPECT_EQ(part.Amount, manager->Config().WheelParts[i].Amount) << i;
    const auto mesh = parts[i]->object().GetComponentInChildren<MeshRenderer>();
    ASSERT_GE(mesh->materials.size(), 2u);
    EXPECT_EQ(mesh->materials[1]->color, ui::kGreen) << i;
    // Compares pointers with the next segment, where the modulo takes the last one round to the
    // first. With a shared material, colouring one segment would colour the others too.
    EXPECT_NE(mesh->materials[1], parts[(i + 1) % parts.size()]
                                      ->object()
                                      .GetComponentInChildren<MeshRenderer>()
                                      ->materials[1])
        << "each segment has a copy of its own";
  }
  Do("run");
  ASSERT_EQ(Phase(), "won");
  Shoot("won_fallback");
  const WheelPart prize = Prize();
  EXPECT_EQ(prize.Type, WheelPartType::Coin);
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  EXPECT_EQ(State("coins"), kCoins - Fee() + prize.Amount);
}

// A run cut short never spends the fee without its game, nor loses a prize that was shown.
TEST_P(WheelOfFortune, AKillDuringTheLevelKeepsTheEntrancePaid) {
  LaunchAtTheWheel();
  PayTheFee();
  const int paid = State("coins");
  Do("wait 1; tap 0.5 0.5; wait 0.3; relaunch kill; until menu; wait 1");
  EXPECT_EQ(State("coins"), paid);
  ASSERT_TRUE(SeesButton(kBadge)) << "the paid entrance is offered again";
  Do(fmt::format("click {}; wait 0.5", kBadge));
  // The button that asked for the fee now reads "PLAY", and pressing it starts the owed game
  // without a charge.
  EXPECT_TRUE(SeesText("PLAY"));
  Do(fmt::format("click {}; wait 1", kPay));
  EXPECT_EQ(State("coins"), paid) << "nothing is paid twice";
  Do("run");
  ASSERT_EQ(Phase(), "won");
  const WheelPart prize = Prize();
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  ExpectPaid(prize, paid);
  EXPECT_FALSE(SeesButton(kBadge));
}

TEST_P(WheelOfFortune, AKillOnTheWinPanelPaysThePrizeAtTheNextStart) {
  LaunchAtTheWheel();
  OnlyKnives();
  PayTheFee();
  Do("run");
  ASSERT_EQ(Phase(), "won");
  // Taken on the win panel, before the prize is paid, so it is the balance that the payment at the
  // next start builds on.
  const int paid = State("coins");
  const WheelPart prize = Prize();
  Do("relaunch kill; until menu; wait 1");
  ExpectPaid(prize, paid);
  EXPECT_FALSE(SeesButton(kBadge));
  // The second start must find nothing left to pay, or a prize could be collected again by
  // restarting.
  Do("relaunch kill; until menu; wait 1");
  ExpectPaid(prize, paid);
}

TEST_P(WheelOfFortune, AKillJustAfterTheClaimKeepsThePrizeOnce) {
  LaunchAtTheWheel();
  PayTheFee();
  Do("run");
  ASSERT_EQ(Phase(), "won");
  const int paid = State("coins");
  const WheelPart prize = Prize();
  // No wait between the claim and the kill, so the prize has to be stored by the claim itself and
  // not at the end of its animation.
  Do(fmt::format("click {}; relaunch kill; until menu; wait 1", kClaim));
  ExpectPaid(prize, paid);
  EXPECT_FALSE(SeesButton(kBadge));
}

TEST_P(WheelOfFortune, AKillInTheFrameOfThePaymentKeepsTheFeeAndTheGameTogether) {
  LaunchAtTheWheel();
  Do(fmt::format("click {}; wait 0.5; click {}; relaunch kill; until menu; wait 1", kBadge, kPay));
  ASSERT_TRUE(SeesButton(kBadge));
  // Either outcome of the kill is allowed, as long as its halves agree. With 1000 coins left, no
  // game is owed and the button below takes the fee. With the fee gone, it reads "PLAY" and is
  // free. Both ways end at 1000 less one fee.
  const bool paid = State("coins") == kCoins - Fee();
  EXPECT_TRUE(paid || State("coins") == kCoins) << State("coins");
  Do(fmt::format("click {}; wait 0.5", kBadge));
  EXPECT_EQ(SeesText("PLAY"), paid) << "a fee taken is a game owed, and none is owed without it";
  Do(fmt::format("click {}; wait 1", kPay));
  EXPECT_EQ(State("coins"), kCoins - Fee());
  EXPECT_TRUE(LevelActive());
}

TEST_P(WheelOfFortune, AKnifeThatFallsOffTheStageComesBackToItsStart) {
  LaunchAtTheWheel();
  PayTheFee();
  Object& knife = *WheelOfFortuneManager::Instance()->PlayerHolder;
  const Vec3 start = knife.position();
  Do("tap 0.5 0.5; wait 0.3");
  // Puts the knife in mid-flight below the stage and ahead of it, where it cannot land again. It
  // must be brought back without the level being lost.
  knife.SetPosition(start + Vec3(0, -12, 6));
  Do("wait 1");
  EXPECT_LT(glm::distance(knife.position(), start), 0.5f);
  EXPECT_EQ(Phase(), "playing");
  Do("run");
  EXPECT_EQ(Phase(), "won");
}

TEST_P(WheelOfFortune, TheHintShowsWheneverAThrowIsAwaited) {
  constexpr const char* kHint = "TAP TO THROW";
  LaunchAtTheWheel();
  PayTheFee();
  EXPECT_TRUE(SeesText(kHint));
  Object& knife = *WheelOfFortuneManager::Instance()->PlayerHolder;
  const Vec3 start = knife.position();
  // Thrown short, it falls back onto the stage; thrown off it, it comes back to its start.
  for (const bool offTheStage : {false, true}) {
    SCOPED_TRACE(offTheStage ? "off the stage" : "onto the stage");
    Do("tap 0.5 0.5; wait 0.3");
    EXPECT_FALSE(SeesText(kHint)) << "shown in flight";
    if (offTheStage) knife.SetPosition(start + Vec3(0, -12, 6));
    // Long enough for both ways back: the fall onto the stage and the return from below it.
    Do("wait 3");
    EXPECT_TRUE(SeesText(kHint));
  }
  Do("run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_FALSE(SeesText(kHint)) << "shown with the knife in the wheel";
}

TEST_P(WheelOfFortune, RefusedItLeavesTheMenuAsItWas) {
  LaunchAtTheWheel();
  Do(fmt::format("click {}; wait 3.5; click {}; wait 0.5", kBadge, kNoThanks));
  EXPECT_FALSE(SeesButton(kPay));
  EXPECT_TRUE(SeesButton(kBadge));
  EXPECT_EQ(State("coins"), kCoins);
  // A course level can still be played after the refusal, and it counts as usual, from 7 to 8.
  Do("play 1");
  EXPECT_EQ(State("level"), kWheelLevel + 1);
}

// Kept apart from the parameterised fixture because its one test writes a cohort file of its own.
class WheelOfFortuneBesideTheMission : public Journey {};

TEST_F(WheelOfFortuneBesideTheMission, TheMissionStaysOutOfTheWheelLevel) {
  // The made-over wheel cohort, with the mission in every third level.
  const std::string cohort = testing::TempDir() + "wheel_and_mission.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the launch reads it.
  std::ofstream(cohort) << R"({"OptimizationS2Config": {"IsWheelOfFortuneEnabled": true},
                                "OptimizationS3Config": {"IsSingularMissionEnabled": true},
                                "OptimizationS6Config": {"IsUIMakeoverEnabled": true}})";
  Launch({.cohort = cohort, .level = kWheelLevel, .coins = kCoins});
  const auto mission = progression::SingularMission::Instance();
  ASSERT_TRUE(mission && mission->IsActive());
  // A copy of the text, to be looked for later on when the indicator may have changed or gone.
  const std::string goal = mission->MissionIndicatorText->text();
  ASSERT_TRUE(SeesText(goal));

  Do(fmt::format("click {}; wait 0.5; click {}; wait 1", kBadge, kPay));
  ASSERT_TRUE(WheelOfFortuneManager::Instance()->levelActive);
  EXPECT_FALSE(SeesText(goal));
  Do("run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_FALSE(SeesText(goal));
  EXPECT_FALSE(Prefs().HasKey(progression::SingularMission::LastPlayedSingularMissionKey))
      << "the mission was not played";
  Do(fmt::format("click {}; until menu; wait 1", kClaim));
  // Fetched afresh, since the instance from before the wheel level need not be the one on the menu
  // now.
  const auto again = progression::SingularMission::Instance();
  ASSERT_TRUE(again && again->IsActive()) << "the course's mission is there again";
  EXPECT_TRUE(SeesText(again->MissionIndicatorText->text()));
}

// The values are cohort names, handed to Launch and used in the names of the pictures.
INSTANTIATE_TEST_SUITE_P(BothLooks, WheelOfFortune, testing::Values("wheel", "classic_wheel"));

}  // namespace
}  // namespace dorvent::test
