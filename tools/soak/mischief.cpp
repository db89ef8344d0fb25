/*
 * Draws the random parts of a trial: the level and coins to start with, and a script that mixes
 * stretches of monkey with outside changes, clock jumps, pauses and bot play. The draws share one
 * sequence, so adding, removing or reordering one changes what a given seed yields.
 */
#include "soak/mischief.h"

#include <array>

#include <fmt/core.h>

#include "core/config/advert_configs.h"
#include "corvane/cohort.h"

namespace dorvent::soak {
namespace {

constexpr int kLongestStretchSeconds = 20;

// Listing an entry twice doubles its chance: "network on" fills two of the nine places, "network
// off" one.
constexpr std::array kOutsideChanges{"sdk rewarded ok",   "sdk rewarded ok", "sdk rewarded fail",
                                     "sdk rewarded none", "sdk purchase ok", "sdk purchase fail",
                                     "network on",        "network on",      "network off"};

std::string ClockJump(Random& random) {
  constexpr int kDay = 24 * 60 * 60;
  // The scale is drawn first, so that jumps within a minute come up as well as those of years. The
  // largest, 4000 days, is 345,600,000 seconds and still fits an int.
  constexpr std::array kLongestJumps{60, kDay, 40 * kDay, 4000 * kDay};
  const int longest = AnyOf(kLongestJumps, random);
  return fmt::format("clock {:+}", random.Range(-longest, longest));
}

// A cohort that lacks the item counts as one that allows offline play.
bool RefusesOfflinePlay(const std::string& cohortName) {
  corvane::Cohort cohort = corvane::Cohort::Load(cohortName);
  const Json* config = cohort.TakeItem(core::FlightModeConfig::kName);
  return config && config->Get("FlightModeEnabled", false);
}

}  // namespace

void ChooseStart(Trial& trial, Random& random) {
  constexpr std::array kHighestLevels{0, 12, 60, 400};
  constexpr std::array kBalances{0, 3'000, 60'000, 5'000'000};
  const int highestLevel = AnyOf(kHighestLevels, random);
  // Leaves level and coins unset, which makes a new player. Otherwise the upper bound is
  // exclusive, hence the + 1: 12 gives levels 1 to 12.
  if (highestLevel == 0) return;
  trial.level = random.Range(1, highestLevel + 1);
  trial.coins = AnyOf(kBalances, random);
}

Script Mischief(Campaign& campaign, int monkeySeconds) {
  Random& random = campaign.random();
  Script script;
  const auto callBot = [&script,
                        needsNetwork = RefusesOfflinePlay(campaign.cohort())](const char* command) {
    // An earlier change may have switched the network off, and the bot could not play such a
    // cohort offline.
    if (needsNetwork) script.insert(script.end(), {"network on", "wait 2"});
    script.emplace_back(command);
  };
  while (monkeySeconds > 0) {
    const int stretch = random.Range(1, kLongestStretchSeconds + 1);
    // The last stretch is not cut to fit: with 5 seconds left, a stretch of 20 is still written in
    // full and ends the loop at -15.
    monkeySeconds -= stretch;
    script.push_back(fmt::format("monkey {}", stretch));
    if (random.Value() < 0.5f) script.emplace_back(AnyOf(kOutsideChanges, random));
    if (random.Value() < 0.15f) script.push_back(ClockJump(random));
    if (random.Value() < 0.15f) script.insert(script.end(), {"pause", ClockJump(random), "resume"});
    if (random.Value() < 0.1f) callBot("play 1");
    // The monkey seldom wins, and would otherwise hardly see the screens that follow a win.
    if (random.Value() < 0.15f) callBot("run");
  }
  callBot("play 1");
  return script;
}

}  // namespace dorvent::soak
