/*
 * Plays a number of random scripts, each as a trial of its own, and sums up the levels and goods
 * gained.
 */
#include "soak/campaign.h"
#include "soak/mischief.h"
#include "soak/player.h"

namespace dorvent::soak {

std::string CheckMonkey(Campaign& campaign) {
  const int runs = campaign.Amount(6, 1);
  const int secondsEach = campaign.Amount(600, 60);
  int levels = 0;
  std::size_t goods = 0;
  for (int run = 1; run <= runs; ++run) {
    campaign.Try([&](Trial& trial) {
      trial.note = fmt::format("run {}", run);
      ChooseStart(trial, campaign.random());
      trial.script = Mischief(campaign, secondsEach);
      // Ends on a relaunch, so the holdings at the end are those the game has restored, and Player
      // compares them with the ones from before it.
      trial.script.emplace_back("relaunch quit");
      const Playthrough played = Play(trial);
      // Reached only if Play has not thrown, so a failed run adds nothing to the totals.
      levels += played.atEnd.level - played.atLaunch.level;
      goods += played.atEnd.goods.size() - played.atLaunch.goods.size();
    });
  }
  return fmt::format("{} min of monkey, {} levels won, {} goods gained", runs * secondsEach / 60,
                     levels, goods);
}

}  // namespace dorvent::soak
