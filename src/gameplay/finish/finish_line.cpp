/*
 * Turns the first score of any watched slab into the win; later scores find won_ already set and
 * change nothing.
 */
#include "gameplay/finish/finish_line.h"

#include "core/events/game_events.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "gameplay/finish/slab_handler.h"

namespace dorvent::gameplay {

void FinishLine::Watch(SlabHandler& slab) {
  slab.OnScored.Add(this, &FinishLine::Win);
}

void FinishLine::Win() {
  if (std::exchange(won_, true)) return;
  core::RequestSound("multiplier");
  Events().OnGameSuccess.RaiseEmpty();
  Values().gameOver.SetMyValue(true);
}

}  // namespace dorvent::gameplay
