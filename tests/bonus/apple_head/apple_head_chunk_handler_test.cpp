/*
 * Checks how apples and heads cut in the chunks of a level change the score, with handlers built
 * from bare prefabs. The count of cut apples and the number of apples on the next chunk are shared
 * between chunks, so the fixture resets them before each test. A chunk also remembers its own
 * cuts, and some tests set two chunks against each other to tell the shared state from a chunk's
 * own.
 */
#include "bonus/apple_head/apple_head_chunk_handler.h"

#include <gmock/gmock.h>

#include "bonus/apple_head/apple_head_facial_expression.h"
#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "gameplay/cutting/knife_target.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class ChunkTest : public test::EngineTest {
 protected:
  ChunkTest() {
    Shared<core::RemoteConfiguration>().S2Config.IsAppleHeadChunkEnabled = true;
    // Static state outlives the test that changed it: without this reset the first chunk of a test
    // could start with more than one apple.
    AppleHeadChunkHandler::LevelRestartReset();
    Values().inGameScore.SetMyValue(0);
    Values().lastAppleLevel.SetMyValue(0);
  }

  /// A chunk placed and initialised, as the level generator does it.
  AppleHeadChunkHandler& Place() {
    Object& root = NewObject("Chunk");
    auto& chunk = root.Add<AppleHeadChunkHandler>();
    chunk.headParent = root.AddChild("HeadParent");
    chunk.appleParent = root.AddChild("AppleParent").SetLocalPosition({0, 4, 0});
    chunk.headPrefab = {"Head", [](Object& head) {
                          head.AddChild("Model");
                          head.AddChild("Face").Add<AppleHeadFacialExpression>();
                        }};
    chunk.applePrefab = {
        "Apple", [](Object& apple) { apple.AddChild("Target").Add<gameplay::KnifeTarget>(); }};
    RunFrames();
    chunk.Initialize();
    return chunk;
  }

  // Counting targets counts apples, as the prefab above gives each apple exactly one.
  static int ApplesOn(const AppleHeadChunkHandler& chunk) {
    return static_cast<int>(
        chunk.appleParent->GetComponentsInChildren<gameplay::KnifeTarget>().size());
  }
};

TEST_F(ChunkTest, EachChunkOfALevelCarriesOneAppleMoreUntilTheLevelStartsAgain) {
  std::vector<int> apples;
  for (int i = 0; i < 3; ++i)
    apples.push_back(ApplesOn(Place()));
  EXPECT_THAT(apples, testing::ElementsAre(1, 2, 3));
  AppleHeadChunkHandler::LevelRestartReset();
  AppleHeadChunkHandler& next = Place();
  EXPECT_EQ(ApplesOn(next), 1);
  EXPECT_TRUE(next.facialExpressions);
  EXPECT_TRUE(next.appleParent->GetComponentInChildren<gameplay::KnifeTarget>()->ignorePopup);
}

TEST_F(ChunkTest, TheCountOfApplesRunsAcrossChunksUntilAResetAndAHeadTakesBackItsShare) {
  AppleHeadChunkHandler& first = Place();
  AppleHeadChunkHandler& second = Place();
  Values().inGameScore.SetMyValue(100);
  // Each apple doubles the score, whichever chunk it is from: 100 to 200, then 400.
  first.CutApple();
  second.CutApple();
  EXPECT_EQ(Values().inGameScore.Value, 400);
  EXPECT_EQ(Values().appleBonusValue.Value, 4) << "the count is the level's, not the chunk's";
  second.CutHead();
  EXPECT_EQ(Values().inGameScore.Value, 100) << "400 / (2 x 2)";
  second.CutApple();
  EXPECT_EQ(Values().inGameScore.Value, 100)
      << "after its head, a chunk's apples count for nothing";

  first.ResetValues();
  EXPECT_EQ(Values().appleBonusValue.Value, 0);
  AppleHeadChunkHandler& third = Place();
  // The count starts again from 0, so one apple makes the bonus 2 and takes the score from 100 to
  // 200.
  third.CutApple();
  EXPECT_EQ(Values().appleBonusValue.Value, 2);
  EXPECT_EQ(Values().inGameScore.Value, 200);
}

TEST_F(ChunkTest, AHeadCutAfterTheResetLeavesTheScoreInsteadOfDividingByZero) {
  AppleHeadChunkHandler& chunk = Place();
  Values().inGameScore.SetMyValue(50);
  chunk.CutApple();
  // Clears the level's count but not the chunk's memory of its own apple, which is why the head is
  // not reported as cut alone.
  chunk.ResetValues();
  int onlyHead = 0;
  chunk.onlyHeadCutEvent.Add([&] { ++onlyHead; });
  chunk.CutHead();
  EXPECT_EQ(Values().inGameScore.Value, 100);
  EXPECT_EQ(onlyHead, 0) << "an apple of this chunk was cut";
}

TEST_F(ChunkTest, AHeadCutWithNoAppleOfItsOwnLeavesTheScoreAndTellsOfIt) {
  AppleHeadChunkHandler& first = Place();
  AppleHeadChunkHandler& second = Place();
  Values().inGameScore.SetMyValue(50);
  first.CutApple();
  int onlyHead = 0;
  second.onlyHeadCutEvent.Add([&] { ++onlyHead; });
  // The level's count is 1 here from the other chunk, yet the score stays at 100: what matters is
  // whether this chunk's own apple was cut. The second cut must not raise the event again.
  second.CutHead();
  second.CutHead();
  EXPECT_EQ(Values().inGameScore.Value, 100);
  EXPECT_EQ(onlyHead, 1);
}

TEST_F(ChunkTest, OnlyAnInitialisedChunkRecordsTheLevel) {
  Values().playerLevel.SetMyValue(9);
  Object& idle = NewObject("Idle");
  idle.Add<AppleHeadChunkHandler>().SetLastLevel();
  EXPECT_EQ(Values().lastAppleLevel.Value, 0);
  Place().SetLastLevel();
  EXPECT_EQ(Values().lastAppleLevel.Value, 9);
}

}  // namespace
}  // namespace dorvent::bonus
