#pragma once

#include "soak/campaign.h"

namespace dorvent::soak {

template <class List>
const auto& AnyOf(const List& list, Random& random) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

/// Starts the trial as a new player, or at a later level, poor or rich.
void ChooseStart(Trial& trial, Random& random);

/// At least that many seconds of the monkey, in stretches between which videos and purchases start
/// or stop failing, the network comes and goes, the clock jumps, the game is paused, and the bot
/// has to win a level from wherever the monkey has left it. It ends with such a win.
Script Mischief(Campaign& campaign, int monkeySeconds);

}  // namespace dorvent::soak
