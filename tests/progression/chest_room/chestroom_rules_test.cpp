/*
 * Checks when a chest room key is due, how keys are counted, and how the prizes are dealt. A
 * stored counter of levels to wait decides on the key: loading a level without a key lowers it,
 * and picking up a key in a level restarts it. The counter and the key count are reached through
 * static calls, while the manager places the key on a free pickup spot. Tests therefore choose the
 * number of spots with Build, set the stored numbers, and then load levels or collect keys.
 */
#include <algorithm>
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "core/collectibles/build_collectibles.h"
#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "engine/math/random.h"
#include "engine/scene/device.h"
#include "engine/scene/template.h"
#include "progression/chest_room/check_for_keys.h"
#include "progression/chest_room/chestroom_controller.h"
#include "progression/chest_room/chestroom_manager.h"
#include "progression/chest_room/chestroom_prize.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::progression {
namespace {

using testing::ElementsAre;

/// The chest room's object on a level of `spots` pickup spots, with the switch on.
class ChestroomRules : public test::EngineTest {
 protected:
  ChestroomRules() {
    Shared<core::RemoteConfiguration>().S2Config.IsChestRoomEnabled = true;
    spots = core::BuildCollectibleController();
  }

  // With a count of zero there is a chest room but nowhere to put a key. The controller, the step
  // and the manager share one object, as they work together.
  void Build(int spotCount) {
    Object& chunk = NewObject("Chunk");
    Assemble([&] {
      for (int i = 0; i < spotCount; ++i) {
        core::AddCollectibleSpot(chunk, {0, 0, 10.0f * static_cast<float>(i)});
      }
      Object& object = NewObject("Chestroom");
      controller = object.Add<ChestroomController>();
      auto& step = object.Add<EndScreenFeatureChestroom>();
      manager = object.Add<ChestroomManager>();
      manager->endScreenFeature = step;
    });
  }

  // An enabled spot counts as a key, which holds because nothing but the chest room enables spots
  // in these tests.
  int ShownKeys() const {
    int shown = 0;
    for (const auto& spot : spots->Collectibles()) {
      if (spot->IsEnabled()) ++shown;
    }
    return shown;
  }

  // At zero or below a key is due, so a negative counter means the same as zero.
  static int Counter() { return ChestroomController::MissingLevelsForKey(); }

  Handle<core::CollectibleController> spots;
  Handle<ChestroomController> controller;
  Handle<ChestroomManager> manager;
};

TEST_F(ChestroomRules, KeyLevelsComeFromTheFirstOneOnUntilAKeyIsPickedUp) {
  Build(3);
  // Level by level with no arbiter: whether it carries a key, and a pick-up where it is true.
  struct Step {
    int level;
    bool keyLevel;
    bool pickUp;
    int counterAfter;
  };
  const Step steps[] = {
      {1, false, false, -1},  // Below the first key level, and still counted down.
      {2, true, false, -1},   // A key left lying changes nothing: the next level has one again.
      {3, true, true, 2},     // The pick-up restarts the wait.
      {4, false, false, 1},  {5, false, false, 0}, {6, true, false, 0},
  };
  for (const Step& step : steps) {
    // Asked before the load, because the load counts down: level 5 starts with 1 to wait and ends
    // with 0, and asked afterwards it would pass for a key level.
    EXPECT_EQ(ChestroomController::IsChestroomKeyLevel(step.level), step.keyLevel) << step.level;
    manager->OnLevelLoad(step.level);
    // Level 1 shows no key and level 2 shows one, which is the level number less one.
    if (step.level <= 2) EXPECT_EQ(ShownKeys(), step.level - 1) << step.level;
    if (step.pickUp) controller->CollectKey(true, 1);
    EXPECT_EQ(Counter(), step.counterAfter) << step.level;
  }
  EXPECT_EQ(ChestroomController::KeysCount(), 1);

  Shared<core::RemoteConfiguration>().S2Config.IsChestRoomEnabled = false;
  // The counter stands at 0 after level 6, so a key would be due here if the switch were on.
  EXPECT_FALSE(ChestroomController::IsChestroomKeyLevel(10));
}

TEST_F(ChestroomRules, AKeyLevelWithoutAFreeSpotPlacesNoKeyAndTheKeyStaysDue) {
  Build(0);
  manager->OnLevelLoad(4);
  EXPECT_EQ(ShownKeys(), 0);
  // The counter was 0 before the load and still is: a key level is not counted down, even when it
  // could not place its key.
  EXPECT_EQ(Counter(), 0);
  EXPECT_TRUE(ChestroomController::IsChestroomKeyLevel(5));
}

TEST_F(ChestroomRules, WithTheArbiterALevelWithoutAKeyIsCountedDownTwice) {
  Shared<core::RemoteConfiguration>().S6Config.IsWordQuestWithFixEnabled = true;
  Build(2);
  // Two levels to wait, both used up by level 7 alone: the arbiter's question below takes one and
  // the load takes the other.
  Prefs().SetInt(ChestroomController::MISSING_LEVELS_FOR_CHESTROOM_KEY, 2);
  core::CollectibleView& spot = *spots->Collectibles().front();
  core::Values().playerLevel.SetMyValue(7);
  EXPECT_FALSE(manager->CreateCollectibleWithHandler(spot));
  manager->OnLevelLoad(7);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(ShownKeys(), 0);

  // A key level: the arbiter's spot becomes the key, and the level's own placement stands aside.
  EXPECT_TRUE(manager->CreateCollectibleWithHandler(spot));
  EXPECT_TRUE(manager->IsCollectibleCreated());
  manager->OnLevelLoad(7);
  EXPECT_EQ(ShownKeys(), 1);
  // The level has its key by now, so a second spot is refused although a key is still due by the
  // counter.
  EXPECT_FALSE(manager->CreateCollectibleWithHandler(*spots->Collectibles().back()));
}

TEST_F(ChestroomRules, KeysStopAtThreeAndThoseOfAVideoLeaveTheWaitAlone) {
  Build(1);
  const test::WarningLog warnings;
  controller->CollectKey(true, 1);
  EXPECT_EQ(ChestroomController::KeysCount(), 1);
  // A value that a restarted wait would overwrite, so finding it unchanged later shows that the
  // keys of a video did not touch it.
  Prefs().SetInt(ChestroomController::MISSING_LEVELS_FOR_CHESTROOM_KEY, -4);
  controller->CollectKey(false, 3);  // One held: three more would make four.
  // The keys are refused as a whole; the two that would still fit are not added.
  EXPECT_EQ(ChestroomController::KeysCount(), 1);
  EXPECT_THAT(warnings.lines, ElementsAre(testing::HasSubstr("Trying to add more than 3 keys")));

  ChestroomController::SetKeysCount(0);
  controller->CollectKey(false, 3);
  EXPECT_EQ(ChestroomController::KeysCount(), 3);
  EXPECT_EQ(Counter(), -4);
  controller->CollectKey(true, 1);
  EXPECT_EQ(ChestroomController::KeysCount(), 3);
  EXPECT_EQ(warnings.lines.size(), 2u);
  // The count is kept as it stands, also below none.
  for (int i = 0; i < 4; ++i) {
    ChestroomController::ConsumeKey();
  }
  EXPECT_EQ(ChestroomController::KeysCount(), -1);
}

TEST_F(ChestroomRules, AKeyOnACountBelowNoneIsTheFirstKeyAndTheDamageIsWarnedOf) {
  Build(1);
  RunFrames();
  // The lowest int is the extreme case: subtracting it from the limit of three would overflow.
  // Both counts are treated as none, so the new key makes 1.
  for (const int damaged : {-1, std::numeric_limits<int>::min()}) {
    ChestroomController::SetKeysCount(damaged);
    // A new log for each round, so that exactly one warning is expected in both.
    const test::WarningLog warnings;
    controller->CollectKey(true, 1);
    EXPECT_EQ(ChestroomController::KeysCount(), 1) << damaged;
    EXPECT_THAT(warnings.lines, ElementsAre(testing::HasSubstr("start again from none")));
  }
}

TEST_F(ChestroomRules, AWinOpensTheRoomOnlyWithThreeKeysAndLogsTheCount) {
  Build(1);
  RunFrames();
  ChestroomController::SetKeysCount(2);
  // Declared before the listener, which refers to it, so that it is destroyed after it.
  std::vector<std::string> logged;
  const platform::LogListener listener{
      [&logged](platform::Severity, std::string_view line) { logged.emplace_back(line); }};
  manager->endScreenFeature->OnShow();
  EXPECT_TRUE(manager->endScreenFeature->Completed());
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("KeyCount: 2")));
}

TEST_F(ChestroomRules, TheKeysCheckOpensThePageEachTimeItIsEnabledWithExactlyThreeKeys) {
  core::IntValue keys{"Keys", 3};
  int opened = 0;
  Handle<CheckForKeys> check;
  Assemble([&] {
    check = NewObject("CheckForKeys").Add<CheckForKeys>();
    check->chestKeys = &keys;
    check->ONChestPageOpen.Add([&opened] { ++opened; });
  });
  // The count was 3 and the listener was added inside the callback, so the first enabling has
  // already opened the page.
  EXPECT_EQ(opened, 1);
  // Four keys do not open the page either. Ending on 3 makes the last enabling the only one that
  // adds to the count.
  for (const int held : {0, 2, 4, 3}) {
    keys.SetMyValue(held);
    EXPECT_EQ(opened, 1) << "only enabling checks";
    check->object().SetActive(false);
    check->object().SetActive(true);
  }
  EXPECT_EQ(opened, 2);
}

TEST(ChestroomDeal, TheTopPrizeComesEarlyUntilAKnifeIsWonHereAndLateAfter) {
  const core::ChestroomConfig config;
  // In ascending order, because the dealt coins are sorted before they are compared. These eight
  // and the top prize make up the nine.
  const std::vector<int> coinsOnly{250, 250, 500, 500, 1000, 1000, 2000, 2000};
  // A fixed seed deals the same rooms in every run, so the places counted below do not vary.
  Random random(17);
  struct Case {
    std::optional<int> knife;
    bool knifeWonBefore;
    bool early;
  };
  // All knives owned while no knife was ever won here: coins on top, and early in every room.
  const Case cases[] = {{14, false, true},
                        {std::nullopt, false, true},
                        {14, true, false},
                        {std::nullopt, true, false}};
  for (const Case& c : cases) {
    std::map<int, int> places;
    for (int room = 0; room < 400; ++room) {
      const std::vector<ChestroomPrize> deal =
          DealChestroomPrizes(config, c.knife, c.knifeWonBefore, random);
      ASSERT_EQ(deal.size(), 9u);
      std::vector<int> coins;
      int top = -1;
      for (int i = 0; i < 9; ++i) {
        if (deal[i].IsTopPrize()) {
          // Fails if a second top prize turns up in the same deal.
          EXPECT_EQ(top, -1);
          top = i;
          const ChestroomPrize expected =
              c.knife ? ChestroomPrize{.currencyValue = 14, .isSkin = true}
                      : ChestroomPrize{.currencyValue = 10000, .isKnivesOut = true};
          EXPECT_EQ(deal[i], expected);
        } else {
          coins.push_back(deal[i].currencyValue);
        }
      }
      std::ranges::sort(coins);
      EXPECT_EQ(coins, coinsOnly);
      ++places[top];
    }
    for (const auto& [place, count] : places) {
      // Places count from zero, so below 3 means the first three chests.
      EXPECT_EQ(place < 3, c.early) << place;
    }
    // Early it may be in any of the first three, late in any place from the fourth to the last.
    EXPECT_EQ(places.size(), c.early ? 3u : 6u);
  }
}

}  // namespace
}  // namespace dorvent::progression
