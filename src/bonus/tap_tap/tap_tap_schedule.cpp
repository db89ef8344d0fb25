/*
 * Works out which games a level gets and which levels to record after a win. Neither function
 * stores anything: the caller passes in the last records and saves the ones returned, which decide
 * the next due level.
 */
#include "bonus/tap_tap/tap_tap_schedule.h"

#include "engine/math/math.h"

namespace dorvent::bonus {
namespace {

bool IsDue(int level, bool allowed, int initialLevel, int lastLevel, int interval) {
  if (!allowed || level < initialLevel) return false;
  // The match is exact: with a last level of 5 and an interval of 10, level 15 is due and 16 is
  // not.
  return level == initialLevel || level == SafeAdd(lastLevel, interval);
}

int Record(int wonLevel, int last, bool ran, int interval, bool bugFix) {
  if (ran) return wonLevel;
  // With last 5 and interval 10, winning level 15 without a game records 15 here, but keeps 5
  // under the multiple rule below.
  if (bugFix) return wonLevel >= SafeAdd(last, interval) ? wonLevel : last;
  // An interval of 0 has no multiples but 0 itself.
  const bool multiple = interval == 0 ? wonLevel == 0 : wonLevel % interval == 0;
  return multiple ? wonLevel : last;
}

}  // namespace

TapTapVariants ChooseTapTapVariants(const core::TapTapMinigameConfig& config,
                                    const TapTapLevelFacts& facts) {
  TapTapVariants variants;
  variants.starting =
      IsDue(facts.level, facts.switchedOn && !facts.piggyBankLevel, config.StartingInitialLevel,
            facts.last.start, config.StartingLevelInterval);
  variants.ending = IsDue(facts.level, facts.switchedOn && facts.endingRequirements,
                          config.EndingInitialLevel, facts.last.end, config.EndingLevelInterval);
  // When connected, the start follows the ending alone; its own first level, interval and piggy
  // bank condition no longer count.
  if (config.IsStartAndEndConnected) variants.starting = variants.ending;
  return variants;
}

TapTapLastLevels RecordTapTapLevels(const core::TapTapMinigameConfig& config, int wonLevel,
                                    TapTapLastLevels last, TapTapVariants ran, bool bugFix) {
  return {Record(wonLevel, last.start, ran.starting, config.StartingLevelInterval, bugFix),
          Record(wonLevel, last.end, ran.ending, config.EndingLevelInterval, bugFix)};
}

}  // namespace dorvent::bonus
