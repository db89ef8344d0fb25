/*
 * Checks how cuts, wins and gifts turn into scores and coins. Cuts and wins are handed to the
 * ScoreManager directly, collecting goes through a shared event, and simulated time lets payments
 * and runs of cuts come to their end. Results are read from the shared values and from Coins,
 * where total already includes a reward that is owed, while balance holds what has been paid.
 */
#include "gameplay/score/score_manager.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "support/engine_test.h"

namespace dorvent::gameplay {
namespace {

class Score : public test::EngineTest {
 protected:
  // Members are made before this body runs, so the manager lives through these 0.6 s and is past
  // its start when a test begins.
  Score() { RunSeconds(0.6); }

  void Collect() { Events().OnCoinCollectionStarted.RaiseEmpty(); }

  ScoreManager& score = NewObject("Score").Add<ScoreManager>();
};

TEST_F(Score, EachKindOfCutPaysIntoItsOwnTotals) {
  struct Case {
    bool custom, bonus, combo, balanced;
    int level, extra, coins;
  };
  // A normal cut is worth 3, a fixed one 100, and the combo doubles.
  for (const Case& c :
       {Case{false, false, false, false, 3, 0, 3}, Case{false, false, true, false, 6, 0, 6},
        Case{false, true, false, false, 3, 3, 0}, Case{true, false, true, false, 0, 0, 200},
        Case{true, true, false, true, 100, 0, 100}}) {
    // Each case expects the amounts of one cut alone, so the totals have to start from 0 again.
    Values().inGameScore.Value = Values().extraScore.Value = Values().mainScore.Value = 0;
    Values().multiplier.Value = 3;
    Values().comboMultiplier.Value = 2;
    Values().bonusLevelActive.Value = c.bonus;
    Shared<core::RemoteConfiguration>().QuorrinConfig.IsComboEnabled = c.combo;
    Shared<core::RemoteConfiguration>().S6Config.IsEconomyBalanceEnabled = c.balanced;
    if (c.custom) {
      score.OnTargetCutCustomScore(100, {});
    } else {
      score.OnTargetCutPositionMultiplierScenario({});
    }
    EXPECT_EQ(std::tuple(Values().inGameScore.Value, Values().extraScore.Value, Coins().balance()),
              std::tuple(c.level, c.extra, c.coins));
  }
}

TEST_F(Score, ARunOfCutsEndsOnceAfterItsLastCut) {
  std::vector<int> runs;
  Events().OnDoFeedback.OnRaiseEmpty.Add(score, &ScoreManager::PopupFinalCutValue);
  Events().OnPopupValueRequest.OnRaiseIntVector3.Add(score,
                                                     [&](int cuts, Vec3) { runs.push_back(cuts); });
  for (int cut = 0; cut < 3; ++cut) {
    score.OnTargetCutPositionMultiplierScenario({});
    // Gaps of 0.4 s keep the run open; the 2 s further down end it.
    RunSeconds(0.4);
  }
  EXPECT_THAT(runs, testing::IsEmpty());
  RunSeconds(2);
  EXPECT_THAT(runs, testing::ElementsAre(3));
  EXPECT_EQ(Values().currentCUts.Value, 0);
}

TEST_F(Score, TheRewardIsOwedFromTheWinFollowsTheExtraScoreAndIsPaidOnce) {
  Values().inGameScore.Value = Values().extraScore.Value = 50;
  score.OnGameSuccess();
  score.OnGameSuccess();
  EXPECT_EQ(Coins().total(), 50);
  // The win was reported twice but 50 is owed once. Doubling raises the extra score, and the
  // reward owed follows it to 100.
  score.DoubleTheScore();
  EXPECT_EQ(Coins().total(), 100);

  Collect();
  RunSeconds(0.4);
  EXPECT_EQ(Coins().balance(), 0) << "the classic coins are still flying";
  Collect();
  RunSeconds(0.2);
  EXPECT_THAT(Coins().balance(), testing::AllOf(testing::Gt(50), testing::Lt(100)));
  // These coins arrive while the reward is still being counted up and must not be overwritten: 100
  // + 7 remain at the end, and the third collection adds nothing.
  Coins().Add(7);
  RunSeconds(2);
  Collect();
  RunSeconds(2);
  EXPECT_EQ(Coins().balance(), 107);
}

TEST_F(Score, ClearingTheScoresForTheNextLevelLeavesTheRewardOwed) {
  Values().inGameScore.Value = Values().extraScore.Value = 80;
  score.OnGameSuccess();
  score.object().DestroyNow();
  EXPECT_EQ(Values().extraScore.Value, 0);
  EXPECT_EQ(Values().inGameScore.Value, 0);
  EXPECT_EQ(Coins().total(), 80);
}

TEST_F(Score, AGiftOnTheMenuIsPaidOnceAndIsNoPartOfTheLevelsReward) {
  Values().extraScore.SetMyValue(500);
  Collect();
  EXPECT_EQ(Coins().total(), 500);
  Collect();
  score.OnGameSuccess();
  RunSeconds(2);
  EXPECT_EQ(Coins().total(), 500);
  EXPECT_EQ(Coins().balance(), 500);
}

}  // namespace
}  // namespace dorvent::gameplay
