#pragma once

#include "core/config/bonus_configs.h"

namespace dorvent::bonus {

/// Which of the two games frame a level. Levels count from 1.
struct TapTapVariants {
  bool starting = false;
  bool ending = false;
};

/// The 1-based levels at which the last start and the last end game ran.
struct TapTapLastLevels {
  int start = 0;
  int end = 0;
};

/// What decides the games of a level, besides the configuration.
struct TapTapLevelFacts {
  int level = 1;  ///< 1-based.
  TapTapLastLevels last;
  bool switchedOn = false;
  bool piggyBankLevel = false;
  /// No other ending holds the level.
  bool endingRequirements = true;
};

/// The first level of each game runs it at once; after that it runs at the recorded level plus its
/// interval only.
TapTapVariants ChooseTapTapVariants(const core::TapTapMinigameConfig& config,
                                    const TapTapLevelFacts& facts);

/// The levels recorded once `wonLevel` (1-based) is won. With `bugFix`, a due level that passed
/// without a game moves the record on; without it, only a multiple of the interval does, so a game
/// that another ending kept away may never be due again.
TapTapLastLevels RecordTapTapLevels(const core::TapTapMinigameConfig& config, int wonLevel,
                                    TapTapLastLevels last, TapTapVariants ran, bool bugFix);

}  // namespace dorvent::bonus
