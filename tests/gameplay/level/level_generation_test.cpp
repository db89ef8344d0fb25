/*
 * Checks how a course is planned and generated: its length and pool, the order of its pieces, its
 * world, its bonus, piggy bank and coin levels, and the preview of another level. Prepare makes a
 * fresh generator and fills its fields, a test may then change them or the shared configuration,
 * and Run starts it and gives it frames to finish. Results are read from the children of
 * targetsHolder, from ChunkPoints and from signals, which keeps the callbacks in the order they
 * came. The seed follows from the level, so a course repeats.
 */
#include "gameplay/level/level_generation.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/random/seeded_random.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/level/chunk.h"
#include "gameplay/level/course_plan.h"
#include "services/bonus_services.h"
#include "support/engine_test.h"

namespace dorvent::gameplay {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Kind = CoursePlan::Piece::Kind;

core::RemoteConfiguration& Config() {
  return Shared<core::RemoteConfiguration>();
}

// Takes the plan by value, since Next uses it up; the caller's plan stays at its first piece.
std::vector<Kind> KindsOf(CoursePlan plan) {
  std::vector<Kind> kinds;
  while (const auto piece = plan.Next()) {
    kinds.push_back(piece->kind);
  }
  return kinds;
}

class Generation : public test::EngineTest {
 protected:
  /// A generator that has not run yet, in place of any earlier one.
  LevelGeneration& Prepare(int level) {
    // The old generator goes at once, so that its course cannot stand beside the new one.
    if (generator) generator->object().DestroyNow();
    Values().playerLevel.Value = level;
    // Level 15 gets the seed 138. The preview test forms the same sum to ask for the very course
    // that Prepare(15) makes.
    Values().levelSeed.Value = level + 123;
    generator = NewObject("Generator").Add<LevelGeneration>();
    generator->settings = LoadLevelSettings();
    generator->targetsHolder = generator->object().AddChild("Course");
    generator->finish = FinishTemplate();
    generator->OnLevelGenerated.Add([this] { signals.push_back("generated"); });
    return *generator;
  }

  void Run() {
    signals.clear();
    generator->OnInitialized([this] { signals.push_back("ready"); });
    RunFrames(30);
  }

  /// The names of the course's pieces, or of the coin level's, in order.
  std::vector<std::string> Pieces(bool coinLevel = false) const {
    std::vector<std::string> names;
    for (const Object* piece : generator->targetsHolder->children()) {
      // The coin level lies far beneath the course, so a piece below half of that depth belongs to
      // the coin level and the others to the course.
      if ((piece->position().y < -kCoinLevelDepth / 2) != coinLevel) continue;
      // Without "(Clone)" in the name, find returns npos and substr keeps the name whole.
      names.push_back(piece->name().substr(0, piece->name().find("(Clone)")));
    }
    return names;
  }

  Handle<LevelGeneration> generator;
  std::vector<std::string> signals;
};

TEST_F(Generation, CoursesAndPoolsGrowWithTheLevel) {
  LevelSettings settings;
  settings.minMaxNumberOfTargetsInLevel = {4, 12};
  settings.minNumberOfTargetsInPool = 6;
  settings.maxPlayerLevel = 10;
  struct Case {
    int level, slots, pool;
  };
  // Past maxPlayerLevel = 10 both numbers stay at their upper ends: level 12 gets 12 slots and the
  // whole pool of 15.
  for (const Case& c : {Case{0, 4, 6}, {3, 4, 7}, {7, 6, 11}, {9, 10, 13}, {12, 12, 15}}) {
    EXPECT_EQ(CountSlots(settings, c.level, std::nullopt), c.slots) << c.level;
    EXPECT_EQ(PoolSize(settings, c.level, 15), c.pool) << c.level;
  }
  EXPECT_EQ(PoolSize(settings, std::numeric_limits<int>::max(), 15), 15);
  // Past the top level a seed decides: the count is the first draw of that seed, so it is the same
  // whenever the level is made again.
  EXPECT_EQ(CountSlots(settings, 13, 77), core::SeededRandom(77).Next(4, 12));
}

TEST_F(Generation, APlanPlacesThePortalTheCheckpointAndAppleHeads) {
  const std::vector<ChunkRef> pool{"a", "b", "c"};
  EXPECT_THAT(KindsOf({pool, 2, 5, 1}), Each(Kind::Plain));
  EXPECT_EQ(CoursePlan(pool, 2, 5, 1).Next()->chunk, "c");
  EXPECT_EQ(KindsOf({pool, 40, 5, 1}).size(), 5u) << "a small pool wraps round";

  // A chance of 1 takes the luck out of the draw. Even then the expected course has no two apple
  // heads side by side, and the portal and the checkpoint keep their places in the middle.
  Config().AppleheadConfig.AppleChancePerChunk = 1;
  CoursePlan plan(pool, 3, 7, 1);
  plan.portalDue = plan._isAppleLevel = true;
  EXPECT_THAT(KindsOf(plan),
              ElementsAre(Kind::Plain, Kind::AppleHead, Kind::Plain, Kind::Portal, Kind::Checkpoint,
                          Kind::AppleHead, Kind::Plain, Kind::AppleHead));
}

TEST_F(Generation, ANormalCourseIsAChainThatEndsInTheFinish) {
  Prepare(0);
  Run();
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 7u);
  // This entry is what the seed 123 of level 0 draws first, so a change to the order of the pool
  // or of the draws shows up here.
  EXPECT_EQ(pieces[0], generator->settings.newLevelSettings.defaultLevelChunksRef[6]);
  EXPECT_EQ(pieces[3], "worlds/meadow_checkpoint");
  EXPECT_EQ(pieces[6], "EndsHolder");
  ASSERT_EQ(generator->ChunkPoints.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(generator->targetsHolder->child(i).position(), generator->ChunkPoints[i]);
  }
  EXPECT_THAT(signals, ElementsAre("ready", "generated"));
  EXPECT_EQ(generator->SliceTargetData, std::nullopt) << "no feature wants the census";
}

TEST_F(Generation, KnifeChunksCarryTheirPickupsAndShareTheLevelsKnivesInChunkOrder) {
  struct Throwing final : Component, services::KnifeThrowService {
    int KnivesInLevel() override { return knives; }
    int KnivesLeft() const override { return 1; }
    void AddKnife() override {}
    void PrepareNextKnife() override {}
    void ShowExtraThrow() override {}
    void HandlerDeactivated() override {}
    void AcceptedExtraThrow() override {}
    int knives = 0;
  };
  struct Pickup final : Component, services::AddKnifeService {
    int Value() const override { return value; }
    void SetValue(int knives) override { value = knives; }
    int value = 1;
  };
  Config().KnivesThrowConfig.Enabled = true;
  auto& throwing = NewObject("Throwing").Add<Throwing>();
  // This seed draws five chunks that carry spare knives, and none of the one that does not.
  const std::vector<ChunkRef> pool{"base/vegetable_patch", "base/birthday", "base/melon_steps",
                                   "base/orchard"};
  // 7 knives over 5 pickups are 1 each with 2 left over, which go to the first two chunks. 2 over
  // 5 would be 0 each and is raised to 1, so that level offers more knives than its 2.
  for (const int knives : {7, 2}) {
    SCOPED_TRACE(knives);
    throwing.knives = knives;
    Prepare(0).settings.newLevelSettings.defaultLevelChunksRef = pool;
    generator->knifePickup = {"KnifePickup", [](Object& root) { root.Add<Pickup>(); }};
    Run();
    std::vector<int> shares;
    for (const auto& pickup : generator->targetsHolder->GetComponentsInChildren<Pickup>()) {
      const Object& chunk = *pickup->object().parent();
      EXPECT_THAT(chunk.name(), Not(StartsWith("base/orchard")));
      // The pickup has to sit at the first knives entry of its own chunk's data, compared in that
      // chunk's coordinates.
      EXPECT_EQ(chunk.WorldToLocal(pickup->object().position()),
                LoadChunk(chunk.name().substr(0, chunk.name().find("(Clone)"))).knives[0]);
      shares.push_back(pickup->value);
    }
    ASSERT_EQ(shares.size(), 5u);
    if (knives == 7) EXPECT_THAT(shares, ElementsAre(2, 2, 1, 1, 1));
    if (knives == 2) EXPECT_THAT(shares, ElementsAre(1, 1, 1, 1, 1)) << "at least one each";
  }
}

TEST_F(Generation, ChunksThatFailToLoadAreLeftOut) {
  const test::ExpectedError error("Could not load nowhere");
  Prepare(0).settings.newLevelSettings.defaultLevelChunksRef = {"nowhere"};
  Run();
  EXPECT_THAT(Pieces(), ElementsAre("worlds/meadow_checkpoint", "EndsHolder"));
  // Both signals still come, so a chunk that cannot be loaded does not leave the level waiting.
  EXPECT_THAT(signals, ElementsAre("ready", "generated"));
}

TEST_F(Generation, TheWorldChangesAtItsInterval) {
  struct Case {
    int level, interval, world;
  };
  const int worlds = std::ssize(LoadLevelSettings().worldNames_Base);
  // 4 / 5 is 0 and 5 / 5 is 1, and at 5 * worlds the index wraps to 0. An interval of 0 must not
  // be divided by, and a negative level must not give a negative index: both end in world 0.
  for (const Case& c : {Case{4, 5, 0}, {5, 5, 1}, {5 * worlds, 5, 0}, {12, 0, 0}, {-9, 5, 0}}) {
    Values().WorldChangeValue.Value = c.interval;
    Prepare(c.level).CalculateCurrentWorld();
    EXPECT_EQ(generator->currentWorldHolder, LoadLevelSettings().worldNames_Base[c.world]);
  }
}

TEST_F(Generation, TheBonusWorldComesOnceAtAWorldChange) {
  Values().useBonusLevel.Value = true;
  Events().OnBonusWorldReady.OnRaiseEmpty.Add([this] { signals.push_back("bonus"); });
  Prepare(5);
  Run();
  EXPECT_TRUE(Values().bonusLevelActive.Value);
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_THAT(signals, ElementsAre("ready", "bonus", "generated"));

  // This marks the bonus of level 5 as taken, so the same level now gets an ordinary course. The
  // bonus listener is still attached, so its absence from signals means that the event was not
  // raised.
  Values().currentBonusLevel.Value = 5;
  Prepare(5);
  Run();
  EXPECT_FALSE(Values().bonusLevelActive.Value);
  EXPECT_THAT(signals, ElementsAre("ready", "generated"));
}

TEST_F(Generation, ThePiggyBankLevelReplacesTheCourse) {
  Config().S3Config.IsPiggyBankEnabled = Config().AlternatePathConfig.Enabled = true;
  // Wanted, but the piggy bank's targets are not the course's: there is no census to read.
  Config().S3Config.IsSingularMissionEnabled = true;
  Values().isPiggybankLevel.Value = true;
  // With alternate paths on, level 3 would normally have a portal and a coin level. Here the
  // fourth piece must be a checkpoint, and nothing may lie beneath.
  Prepare(3);
  Run();
  EXPECT_EQ(generator->SliceTargetData, std::nullopt);
  const auto piggy = StartsWith("piggy/");
  EXPECT_THAT(Pieces(),
              ElementsAre(piggy, piggy, piggy, "pieces/checkpoint", piggy, piggy, "EndsHolder"));
  EXPECT_THAT(Pieces(/*coinLevel=*/true), IsEmpty());
  EXPECT_TRUE(std::ranges::any_of(FindAll<KnifeTarget>(),
                                  [](const auto& target) { return target->isPiggybank; }));
  EXPECT_THAT(signals, ElementsAre("ready", "generated"));
}

TEST_F(Generation, TheCoinLevelLiesBeneathEveryCourseWithOrWithoutAPortal) {
  Config().AlternatePathConfig.Enabled = true;
  for (const auto& [level, hasPortal] : {std::pair{1, false}, {3, true}, {4, false}}) {
    Prepare(level);
    Run();
    EXPECT_EQ(generator->IsPortalAdded(), hasPortal) << level;
    EXPECT_EQ(Pieces()[3], hasPortal ? "pieces/portal" : "worlds/meadow_checkpoint");
    // The coin level adds seven pieces to the holder but no points: ChunkPoints describes the
    // course alone.
    EXPECT_EQ(generator->ChunkPoints.size(), 7u);
    const auto coin = StartsWith("coin/");
    EXPECT_THAT(Pieces(/*coinLevel=*/true),
                ElementsAre(coin, coin, coin, "pieces/checkpoint", coin, coin, "EndsHolder"));
    EXPECT_THAT(signals, ElementsAre("ready", "generated"));
  }
}

TEST_F(Generation, APreviewCountsWhatTheLevelWillHoldAndLeavesNoTrace) {
  Config().S7Config.IsItemCollectionEnabled = Config().S3Config.IsSingularMissionEnabled = true;
  Config().AlternatePathConfig.Enabled = true;
  Prepare(0);
  Run();
  // The random number is drawn from a copy, so taking the state does not move the shared
  // generator. As signals belongs to the state, the preview must not even call back.
  const auto state = [this] {
    return std::tuple(Pieces(), generator->ChunkPoints, generator->SliceTargetData, signals,
                      generator->currentWorldHolder, generator->IsPortalAdded(),
                      Values().currentWorld.Value, Values().bonusLevelActive.Value,
                      Random(Rng()).Next());
  };
  const auto before = state();

  constexpr int kLevel = 15;
  Values().useBonusLevel.Value = true;
  generator->ForItemCollection = true;
  generator->playerLevel.Value = kLevel;
  generator->SetLevelSeed(kLevel + 123);
  generator->OnInitialized([this] { signals.push_back("preview"); });
  // The census is complete as soon as OnInitialized returns. It is copied, because Prepare
  // destroys this generator further down, and the frames that follow give late work a chance to
  // leave a trace.
  const TargetCensus previewed = generator->SliceTargetDataForItemCollection;
  RunFrames(5);
  EXPECT_TRUE(state() == before);

  Values().useBonusLevel.Value = false;
  Prepare(kLevel);
  Run();
  EXPECT_GE(previewed.size(), 3u);
  EXPECT_EQ(previewed, generator->SliceTargetData.value());
}

}  // namespace
}  // namespace dorvent::gameplay
