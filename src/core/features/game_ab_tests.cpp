/*
 * Builds each test as a list of switches over the flags of one GameValues, pairing a flag with the
 * state the test wants and marking whether it is the test's own. The five finishes get their lists
 * from one helper, so they differ only in which flag is wanted on; the other tests spell theirs
 * out. ABTests() gives the shared set, built over Values().
 */
#include "core/features/game_ab_tests.h"

#include "core/values/game_values.h"
#include "engine/scene/shared.h"

namespace dorvent::core {
namespace {

/// The test's own switch, which goes off with it.
ABTest::Switch Own(BoolValue& value) {
  return {value, true, true};
}

// A flag that the test wants at `criterion` but does not own.
ABTest::Switch Needs(BoolValue& value, bool criterion) {
  return {value, criterion, false};
}

// Lists all five finishes: `finish` wanted on, the other four off. A finish left out of this list
// would not be excluded by the others.
ABTest OnlyFinish(GameValues& values, BoolValue& finish) {
  const auto choice = [&finish](BoolValue& value) {
    // Compares addresses, since two different flags may hold equal values.
    return &value == &finish ? Own(value) : Needs(value, false);
  };
  return {choice(values.useBaseEnd), choice(values.useSpinWheelEnd),
          choice(values.useArcheryTargetEnd), choice(values.useTriviaTargetEnd),
          choice(values.useNewEndMinigame)};
}

}  // namespace

GameABTests::GameABTests() : GameABTests(Values()) {}

// The money multiplier cannot use OnlyFinish: its own flag is no finish, and it needs useBaseEnd
// on beside it.
GameABTests::GameABTests(GameValues& values)
    : UseBaseEnd(OnlyFinish(values, values.useBaseEnd)),
      UseSpinWheelEnd(OnlyFinish(values, values.useSpinWheelEnd)),
      UseArcheryTargetEnd(OnlyFinish(values, values.useArcheryTargetEnd)),
      UseTriviaTargetEnd(OnlyFinish(values, values.useTriviaTargetEnd)),
      UseNewEndMinigame(OnlyFinish(values, values.useNewEndMinigame)),
      UseBaseEndMoneyMultiplier{
          Own(values.useBaseEndMoneyMultiplier),   Needs(values.useBaseEnd, true),
          Needs(values.useSpinWheelEnd, false),    Needs(values.useArcheryTargetEnd, false),
          Needs(values.useTriviaTargetEnd, false), Needs(values.useNewEndMinigame, false)},
      UseVerticalityABTest{Own(values.verticality), Needs(values.useEnemyObstacles, false)},
      UseEnemyObstacles{Own(values.useEnemyObstacles), Needs(values.verticality, false)},
      UseZonning{Own(values.useZonning)},
      UseExtraLifeRW{Own(values.useRewardVideo)},
      UseInterstitial{Own(values.useInterstitial)},
      UseShop{Own(values.useShop)},
      UseCutPercentageProgressionUnlock{Own(values.useCutPercentageProgression)},
      UseFSOnRestart{Own(values.useFSOnRestart)},
      UseBonusLevel{Own(values.useBonusLevel)},
      UseCoins{Own(values.useCoins)},
      UseCutMultiplier{Own(values.useCutScoreMultiplier)},
      UseMap{Own(values.useMap)},
      UseMeterRW{Own(values.useMeterRW)} {}

GameABTests& ABTests() {
  return Shared<GameABTests>();
}

}  // namespace dorvent::core
