/*
 * Checks which levels count as follower levels, how many knives they get, which models those show
 * and which spots they take. The fixture switches the follower system on, builds the collectible
 * controller with a look of 23 hidden knives, and lays out six spots that last for the whole test.
 * Make() then creates a manager bound to the fixture's two level numbers. The spots outlive a
 * manager, so a test that makes several destroys one before making the next, and clears the spots
 * that it filled.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/collectibles/build_collectibles.h"
#include "core/config/remote_configuration.h"
#include "core/values/save_slot.h"
#include "core/values/value_asset.h"
#include "engine/scene/template.h"
#include "pets/followers/follower_knife.h"
#include "pets/followers/follower_system_controller.h"
#include "shop/knives/items/item_stores.h"
#include "shop/knives/items/shop_assets.h"
#include "support/engine_test.h"

namespace dorvent::pets {
namespace {

using core::CollectibleTypes;

/// A manager on a level of a few spots whose follower look has a child for each of the 23 knives.
class FollowerRules : public test::EngineTest {
 protected:
  FollowerRules() {
    Shared<core::RemoteConfiguration>().S5Config.IsFollowerSystemEnabled = true;
    core::BuildCollectibleController();
    // The position of a child is the id of its knife, 0 to 22, which Models() relies on when it
    // reads the look back.
    core::SetCollectibleLook(CollectibleTypes::FollowerKnife, [](Object& spot) -> Object& {
      Object& look = spot.AddChild("FollowerKnife");
      for (int id = 0; id < 23; ++id)
        look.AddChild("Knife").SetActive(false);
      look.Add<FollowerKnife>();
      return look;
    });
    Object& chunk = NewObject("Chunk");
    Assemble([&] {
      for (int i = 0; i < 6; ++i)
        core::AddCollectibleSpot(chunk, {0, 0, 10.0f * static_cast<float>(i)});
    });
  }

  FollowerSystemController& Make(int currentLevel, int lastLevel) {
    current.SetMyValue(currentLevel);
    last.SetMyValue(lastLevel);
    FollowerSystemController* made = nullptr;
    Assemble([&] {
      Object& object = NewObject("FollowerSystemController");
      object.Add<EndscreenFeatureFollowerSystem>();
      made = &object.Add<FollowerSystemController>();
      made->_currentLevel = &current;
      made->_lastLevel = &last;
      made->_unlockedKnifes = &Shared<shop::ShopAssets>().unlockedItems;
    });
    return *made;
  }

  /// The knife model that each placed spot shows.
  static std::vector<int> Models(const FollowerSystemController& manager) {
    std::vector<int> shown;
    for (const auto& spot : manager.Spots()) {
      const Object& look = *spot->graphics.front().gameObject;
      for (int id = 0; id < look.childCount(); ++id)
        if (look.child(id).activeSelf()) shown.push_back(id);
    }
    return shown;
  }

  // A manager keeps pointers to these two values, so a test can move the level on under a manager
  // already made.
  core::IntValue current{"TestCurrentLevel", 0, core::Savable::No};
  core::IntValue last{"TestFollowerLastLevel", 0, core::Savable::No};
};

TEST_F(FollowerRules, KnivesGrowWithTheTargetsOfTheLevelUpToFive) {
  // The cases sit on the edges of the steps: 40 targets still give one knife and 41 two, 80 give
  // three and 81 four, 120 give four and 121 five.
  const std::pair<int, int> cases[] = {{0, 1},  {40, 1},  {41, 2},  {60, 2},  {80, 3},
                                       {81, 4}, {120, 4}, {121, 5}, {1000, 5}};
  for (const auto& [targets, knives] : cases) {
    EXPECT_EQ(FollowerSystemController::KnifeCountFor(targets), knives) << targets;
  }
}

TEST_F(FollowerRules, AWinRecordsItsLevelAsTheRuleOfTheSwitchSays) {
  // The level won, after the win has moved the level number on; the record before and after.
  const struct {
    bool bugFix;
    int won;
    int before;
    int after;
  } cases[] = {
      {false, 2, 0, 2},  // The first follower level.
      {false, 4, 2, 4},  // Not one, but a multiple of the interval.
      {false, 5, 4, 4},  // Neither.
      {true, 4, 2, 2},   // Not yet an interval on.
      {true, 6, 2, 6},   // A follower level missed: caught up with.
      {true, 9, 6, 6},
  };
  // The cases fit an interval of four levels. With the switch off, 4 is recorded as a multiple of
  // four although the last record is 2. With it on, the distance from the record counts: 6 - 2 = 4
  // is enough and 9 - 6 = 3 is not.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "won " << c.won << (c.bugFix ? " with the fix" : ""));
    Shared<core::RemoteConfiguration>().S7Config.IsMiniGameBugFixEnabled = c.bugFix;
    // The manager was made while the level won was played.
    FollowerSystemController& manager = Make(c.won - 1, c.before);
    current.SetMyValue(c.won);
    manager.SetLastLevel();
    EXPECT_EQ(last.Value, c.after);
    manager.object().DestroyNow();
  }
}

TEST_F(FollowerRules, EachKnifeShowsAnOwnedKnifeAndThoseBeyondTheModelsShowTheLast) {
  const struct {
    std::vector<int> owned;
    int shown;
  } cases[] = {{{}, 0}, {{5}, 5}, {{30}, 22}};
  for (const auto& c : cases) {
    core::SaveSlot slot("TestUnlockedItems", "[]");
    shop::UnlockedItemsScriptableObject owned(slot, shop::StoredIds::Knives);
    owned.SetMyData(
        {"TestUnlockedItems", fmt::format("{{\"knives\":[{}]}}", fmt::join(c.owned, ","))});
    // Level numbers count from zero, so 1 is the second level, which is a follower level when
    // nothing is recorded yet.
    FollowerSystemController& manager = Make(1, 0);
    // The store is swapped before the level loads, as the knives are picked then.
    manager._unlockedKnifes = &owned;
    ASSERT_TRUE(manager.IsActive());
    manager.OnLevelLoad(1);
    // With nothing owned the spots show knife 0, and an owned 30 is held to the last model, 22.
    // Each() also accepts an empty list, so the count below makes sure that a knife was placed.
    EXPECT_THAT(Models(manager), testing::Each(c.shown));
    EXPECT_GE(manager.KnifeCountInLevel(), 1);
    // The next case uses the same spots, and a knife left active would be read as one of its own.
    for (const auto& spot : manager.Spots()) {
      spot->SetEnabled(false);
      Object& look = *spot->graphics.front().gameObject;
      for (int id = 0; id < look.childCount(); ++id)
        look.child(id).SetActive(false);
    }
    // The manager has to go before the local store that it points to.
    manager.object().DestroyNow();
  }
}

TEST_F(FollowerRules, UnderTheArbiterItTakesEverySpotOfItsLevelUntilTheBatchIsPlaced) {
  FollowerSystemController& idle = Make(2, 0);  // The third level is none.
  const auto spots = core::CollectibleController::Instance()->Collectibles();
  EXPECT_FALSE(idle.CreateCollectibleWithHandler(*spots[0]));
  idle.object().DestroyNow();

  FollowerSystemController& manager = Make(1, 0);
  EXPECT_TRUE(manager.CreateCollectibleWithHandler(*spots[0]));
  EXPECT_TRUE(manager.CreateCollectibleWithHandler(*spots[1]));
  // The answer tells whether the manager takes the spot, so asking again about one it has is still
  // true.
  EXPECT_TRUE(manager.CreateCollectibleWithHandler(*spots[1]));
  EXPECT_EQ(manager.KnifeCountInLevel(), 2) << "a spot is listed once";
  // This closes the batch: a free spot is refused from here on, although the level is still a
  // follower level.
  manager.SetCollectibleCreated();
  EXPECT_FALSE(manager.CreateCollectibleWithHandler(*spots[2]));
}

}  // namespace
}  // namespace dorvent::pets
