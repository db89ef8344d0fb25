/*
 * Exercises the wallet's promise that coins owed are paid in full and only once, however the
 * visible count is delayed, overlapped or interrupted. Owe records an amount and CountUp lets it
 * run into the balance over time. The cases cut in with spending, saves, pauses, scene loads and
 * restarts. Every case starts from 100 coins.
 */
#include "core/coins/wallet.h"

#include <limits>

#include "core/events/game_events.h"
#include "core/save/saving_test.h"
#include "core/values/game_values.h"

namespace dorvent::core {
namespace {

class WalletTest : public SavingTest {
 protected:
  WalletTest() {
    LoadGameScene();
    Coins().Add(100);
  }
};

TEST_F(WalletTest, CountsSpendingAndCutsOverlapWithoutLosingACoin) {
  int finished = 0;
  Coins().Owe(1000).CountUp({}, [&] { ++finished; });
  RunSeconds(0.2);
  EXPECT_THAT(Coins().balance(), testing::AllOf(testing::Gt(600), testing::Lt(900)));

  Coins().Owe(33).CountUp({.stepSeconds = 0.1f}, [&] { ++finished; });
  Coins().Add(5);
  // At this point the balance is below 905, so after the first 500 less than 405 is left and the
  // second purchase fails, although more coins are still owed.
  EXPECT_TRUE(Coins().TrySpend(500));
  EXPECT_FALSE(Coins().TrySpend(500));
  RunSeconds(1);

  // 100 + 1000 + 33 + 5 - 500 = 638.
  EXPECT_EQ(Coins().balance(), 638);
  EXPECT_EQ(finished, 2);
}

TEST_F(WalletTest, ALevelsRewardWaitsThenStartsHalfwayAndASaveDoesNotCutItShort) {
  Coins().Owe(100).CountUp(CountStyle::FromHalfway(0.5f));
  Events().OnTriggerSave.RaiseEmpty();
  RunSeconds(0.45);
  EXPECT_EQ(Coins().balance(), 100);
  RunSeconds(0.1);
  // After the wait of 0.5 s the count starts at half the reward, 100 + 50, and climbs from there
  // to 200.
  EXPECT_THAT(Coins().balance(), testing::AllOf(testing::Gt(150), testing::Lt(160)));
  RunSeconds(0.5);
  EXPECT_EQ(Coins().balance(), 200);
}

TEST_F(WalletTest, WhatIsOwedArrivesExactlyOnceWhateverInterruptsIt) {
  const std::pair<const char*, Action> interruptions[] = {
      {"reload", [&] { LoadGameScene(); }},
      {"quit", [&] { QuitAndPlayAgain(); }},
      {"kill", [&] { KillAndPlayAgain(); }},
      {"pause", [&] { engine->SetPaused(true); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    for (const int frames : {0, 1, 85}) {
      // With 0 frames no save could have run since the coins were owed, so a kill is tried only
      // after at least one.
      if (frames == 0 && name == std::string_view("kill")) continue;
      SCOPED_TRACE(fmt::format("{} after {} frames", name, frames));
      // The balance carries over from pass to pass, so the expected sum is worked out afresh.
      const int expected = Coins().balance() + 777;
      Coins().Owe(777).CountUp(CountStyle::AfterCoinFlight());
      RunFrames(frames);
      interrupt();
      // An interruption pays the rest at once; the check two seconds later shows that the count
      // does not pay it again.
      EXPECT_EQ(Coins().balance(), expected);
      engine->SetPaused(false);
      RunSeconds(2);
      EXPECT_EQ(Coins().balance(), expected);
    }
  }
}

TEST_F(WalletTest, ARewardThatGrowsAfterAPausePaysOnlyTheDifference) {
  const Payout reward = Coins().Owe(50);
  // The pause pays the 50, so the raise to 150 leaves 100 to pay. The second CountUp adds nothing,
  // and lowering the amount to 10 takes nothing back: 100 + 150 = 250.
  engine->SetPaused(true);
  engine->SetPaused(false);
  reward.SetAmount(150);
  reward.CountUp();
  reward.CountUp(CountStyle::FromHalfway(0));
  RunSeconds(1);
  reward.SetAmount(10);
  reward.PayNow();
  EXPECT_EQ(Coins().balance(), 250);
}

TEST_F(WalletTest, APurchaseAndItsPriceAreSavedTogether) {
  RunFrames();
  ASSERT_TRUE(Coins().TrySpend(60));
  Values().selectedKnife.SetMyValue(4);
  RunFrames();
  KillAndPlayAgain();
  EXPECT_EQ(Coins().balance(), 40);
  EXPECT_EQ(Values().selectedKnife.Value, 4);
}

TEST_F(WalletTest, ACountsCallbackDiesWithItsSceneAndAResetForgetsItsCoins) {
  Coins().Owe(500).CountUp({}, [] { ADD_FAILURE(); });
  // The reset comes before the reload, which would otherwise pay what is owed.
  DataCenter::Instance()->ResetData();
  LoadGameScene();
  RunSeconds(1);
  EXPECT_EQ(Coins().balance(), 0);
}

TEST_F(WalletTest, WildAmountsNeitherOverflowNorPayBackwards) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Coins().Owe(-5).PayNow();
  // A negative price succeeds without changing the balance.
  EXPECT_TRUE(Coins().TrySpend(std::numeric_limits<int>::min()));
  EXPECT_EQ(Coins().balance(), 100);

  // OutBack overshoots its end before it settles, which at kMost would leave the range of int. The
  // sum of both debts is held at kMost as well.
  Coins().Owe(kMost).CountUp({.ease = Ease::OutBack});
  Coins().Owe(kMost).CountUp();
  EXPECT_EQ(Coins().total(), kMost);
  RunSeconds(1);
  EXPECT_EQ(Coins().balance(), kMost);
}

}  // namespace
}  // namespace dorvent::core
