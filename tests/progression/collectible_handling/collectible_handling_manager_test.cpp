#include "progression/collectible_handling/collectible_handling_manager.h"

#include <set>

#include <gmock/gmock.h>

#include "core/collectibles/build_collectibles.h"
#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "engine/scene/template.h"
#include "progression/collectible_handling/feature_collectible_client.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

using Kind = FeatureCollectibleTypes;
using testing::ElementsAre;

/// A feature that takes every spot it is handed, until it has had its pickup, unless it refuses.
class FakeClient final : public Component, public FeatureCollectibleClient {
 public:
  FeatureCollectibleTypes CollectibleType() const override { return type; }
  bool IsCollectibleFeatureOn() const override { return on; }
  bool IsCollectibleCreated() const override { return created; }
  void SetCollectibleCreated() override { created = true; }
  bool CreateCollectibleWithHandler(core::CollectibleView& view) override {
    ++offered;
    if (refuses || (created && type != Kind::FollowerKnife)) return false;
    view.SetEnabled(true);
    spots.push_back(&view);
    if (type != Kind::FollowerKnife) created = true;
    return true;
  }

  Kind type = Kind::ChestRoom;
  bool on = true;
  bool refuses = false;
  bool created = false;
  int offered = 0;
  std::vector<core::CollectibleView*> spots;
};

class Arbiter : public test::EngineTest {
 protected:
  Arbiter() {
    Shared<core::RemoteConfiguration>().S6Config.IsWordQuestWithFixEnabled = true;
    core::BuildCollectibleController();
    for (const Kind kind : {Kind::ChestRoom, Kind::WordQuest, Kind::FollowerKnife}) {
      FakeClient& client = NewObject("Client").Add<FakeClient>();
      client.type = kind;
      clients[kind] = client;
    }
    arbiter = NewObject("Arbiter").Add<CollectibleHandlingManager>();
    arbiter->collectiblePriorityList = {Kind::ChestRoom, Kind::WordQuest, Kind::FollowerKnife};
    arbiter->createdCollectibleCountString = &counts;
  }

  void BuildSpots(int count) {
    Object& chunk = NewObject("Chunk");
    Assemble([&] {
      for (int i = 0; i < count; ++i) {
        core::AddCollectibleSpot(chunk, {0, 0, 10.0f * static_cast<float>(i)});
      }
    });
  }

  /// The saved counts, read as the arbiter starts.
  void Start(std::string saved) {
    counts.Value = std::move(saved);
    arbiter->LoadCreatedCollectibleCounts();
  }

  std::vector<int> Counts() const {
    return {arbiter->CountOf(Kind::ChestRoom), arbiter->CountOf(Kind::WordQuest),
            arbiter->CountOf(Kind::FollowerKnife)};
  }

  FakeClient& Client(Kind kind) { return *clients.at(kind); }

  core::StringValue counts{"TestCounts", ""};
  std::map<Kind, Handle<FakeClient>> clients;
  Handle<CollectibleHandlingManager> arbiter;
};

TEST_F(Arbiter, TheLeastPlacedEligibleKindGoesFirstAndTiesGoToTheEarlierOne) {
  Start("0,0,0");
  EXPECT_EQ(arbiter->GetNextCollectibleType(), Kind::ChestRoom);
  Start("5,2,2");
  EXPECT_EQ(arbiter->GetNextCollectibleType(), Kind::WordQuest);
  Client(Kind::WordQuest).created = true;
  EXPECT_EQ(arbiter->GetNextCollectibleType(), Kind::FollowerKnife);
  const std::vector exclude{Kind::FollowerKnife};
  EXPECT_EQ(arbiter->GetNextCollectibleType(&exclude), Kind::ChestRoom);
  Client(Kind::ChestRoom).on = false;
  EXPECT_EQ(arbiter->GetNextCollectibleType(&exclude), std::nullopt);
  EXPECT_THROW(arbiter->CanCollectibleCreate(static_cast<Kind>(3)), std::out_of_range);
}

TEST_F(Arbiter, APassFillsTheFreeSpotsAndEachKindOnceButTheKnivesAsABatch) {
  BuildSpots(12);
  Start("");
  EXPECT_EQ(counts.Value, "0,0,0");  // The first run saves at once.
  arbiter->CreateCollectible();
  EXPECT_EQ(Client(Kind::ChestRoom).spots.size(), 1u);
  EXPECT_EQ(Client(Kind::WordQuest).spots.size(), 1u);
  // Without a census a level has a target of one knife; the key and the letter are up already.
  EXPECT_TRUE(Client(Kind::FollowerKnife).spots.empty());
  EXPECT_THAT(Counts(), ElementsAre(1, 1, 0));

  std::set<core::CollectibleView*> used;
  for (const auto& [kind, client] : clients)
    used.insert(client->spots.begin(), client->spots.end());
  EXPECT_EQ(used.size(), 2u);
}

TEST_F(Arbiter, ARefusalExcludesTheKindAndTheNextLeastPlacedGetsALaterSpot) {
  BuildSpots(12);
  Start("0,3,0");
  Client(Kind::ChestRoom).refuses = true;
  arbiter->CreateCollectible();
  EXPECT_EQ(Client(Kind::ChestRoom).offered, 1);
  // The knives were least placed after the key: their one knife, the target of a level without a
  // census, is a batch. The letter comes after them.
  ASSERT_EQ(Client(Kind::FollowerKnife).spots.size(), 1u);
  EXPECT_TRUE(Client(Kind::FollowerKnife).created);
  EXPECT_EQ(Client(Kind::WordQuest).spots.size(), 1u);
  EXPECT_THAT(Counts(), ElementsAre(0, 4, 1));
}

TEST_F(Arbiter, KnivesThatAreNotWantedStarveTheOtherKinds) {
  BuildSpots(12);
  Start("4,4,0");
  // One spot is in use already: the knives' target of one is met, so they want none, and yet
  // they are chosen again at every turn.
  core::CollectibleController::Instance()->Collectibles().back()->SetEnabled(true);
  arbiter->CreateCollectible();
  for (const auto& [kind, client] : clients)
    EXPECT_TRUE(client->spots.empty());
  EXPECT_THAT(Counts(), ElementsAre(4, 4, 0));
}

TEST_F(Arbiter, ASpotInUseIsNoSpotSoNoTwoFeaturesShareOne) {
  // With three spots the second turn's draw often comes round to the first turn's spot.
  BuildSpots(3);
  auto& spots = *core::CollectibleController::Instance();
  int shared = 0;
  for (int level = 0; level < 30; ++level) {
    for (const auto& spot : spots.Collectibles())
      spot->SetEnabled(false);
    spots.activeCollectibleCount = 0;
    for (const auto& [kind, client] : clients) {
      client->spots.clear();
      client->created = false;
    }
    Values().playerLevel.Value = level;
    Start("0,0,9");
    arbiter->CreateCollectible();
    std::set<core::CollectibleView*> used;
    int placed = 0;
    for (const auto& [kind, client] : clients) {
      placed += std::ssize(client->spots);
      used.insert(client->spots.begin(), client->spots.end());
    }
    if (std::ssize(used) != placed) ++shared;
    EXPECT_GE(placed, 1);
  }
  EXPECT_EQ(shared, 0);
}

TEST_F(Arbiter, TheKnifeTargetFollowsTheTargetsOfTheLevel) {
  const struct {
    int objects, knives;
  } cases[] = {{0, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 3}, {80, 3}, {81, 4}, {120, 4}, {121, 5}};
  for (const auto& [objects, knives] : cases) {
    EXPECT_EQ(CollectibleHandlingManager::FollowerKnifeTarget(objects), knives) << objects;
  }
}

TEST_F(Arbiter, TheCountsAreReadLeniently) {
  const struct {
    std::string saved;
    std::vector<int> counts;
  } cases[] = {
      {"3,2,2", {3, 2, 2}},
      {"3,x,2", {3, 0, 2}},
      // From before a kind joined the list.
      {"3,2", {3, 2, 0}},
      {"7", {7, 0, 0}},
      {",,", {0, 0, 0}},
      {"1,2,3,4", {1, 2, 3}},
  };
  for (const auto& [saved, expected] : cases) {
    Start(saved);
    EXPECT_THAT(Counts(), testing::ElementsAreArray(expected)) << saved;
  }
}

TEST_F(Arbiter, CountsAreSavedOnlyWhenTheLevelIsWon) {
  BuildSpots(12);
  Start("3,2,2");
  arbiter->OnLevelGenerated();
  EXPECT_EQ(counts.Value, "3,2,2");
  arbiter->OnGameSuccess();
  // The letter went first, on the tie with the knives, which then wanted none.
  EXPECT_EQ(counts.Value, "3,3,2");
}

TEST_F(Arbiter, SwitchedOffOrWithNothingToServeItTouchesNothing) {
  BuildSpots(12);
  arbiter->collectiblePriorityList.clear();
  Start("");
  EXPECT_EQ(counts.Value, "");
  arbiter->CreateCollectible();
  for (const auto& [kind, client] : clients)
    EXPECT_EQ(client->offered, 0);

  Shared<core::RemoteConfiguration>().S6Config.IsWordQuestWithFixEnabled = false;
  arbiter->collectiblePriorityList = {Kind::WordQuest};
  Start("");
  arbiter->OnLevelGenerated();
  arbiter->OnGameSuccess();
  EXPECT_EQ(counts.Value, "");
  EXPECT_EQ(Client(Kind::WordQuest).offered, 0);
}

}  // namespace
}  // namespace dorvent::progression
