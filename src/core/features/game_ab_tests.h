#pragma once

#include "core/features/ab_test.h"

namespace dorvent::core {

struct GameValues;

/// The game's A/B tests, over the switches of GameValues.
struct GameABTests {
  GameABTests();

  // The finishes. Activating one switches the others off.
  ABTest UseBaseEnd;
  ABTest UseSpinWheelEnd;
  ABTest UseArcheryTargetEnd;
  ABTest UseTriviaTargetEnd;
  ABTest UseNewEndMinigame;
  /// The base finish with extra money; UseBaseEnd passes along with it.
  ABTest UseBaseEndMoneyMultiplier;

  // Two kinds of course that exclude each other.
  ABTest UseVerticalityABTest;
  ABTest UseEnemyObstacles;

  ABTest UseZonning;
  ABTest UseExtraLifeRW;
  ABTest UseInterstitial;
  ABTest UseShop;
  ABTest UseCutPercentageProgressionUnlock;
  ABTest UseFSOnRestart;
  ABTest UseBonusLevel;
  ABTest UseCoins;
  ABTest UseCutMultiplier;
  ABTest UseMap;
  ABTest UseMeterRW;

 private:
  explicit GameABTests(GameValues& values);
};

GameABTests& ABTests();

}  // namespace dorvent::core
