#pragma once

#include "engine/scene/object.h"

namespace dorvent::gameplay {

// The pieces of the in-play display. Each is added to a rectangle that fills the screen, and binds
// itself to the events that it shows.

/// The bar from the level's number to the flag. It follows `Values().levelProgress`.
Object& AddProgressBar(Object& display);
/// Takes the bar's place in the bonus world. Inactive at first.
Object& AddBonusCounter(Object& display);
/// The ring of the cut multiplier, with its handler.
Object& AddCutMultiplier(Object& display);
Object& AddComboDisplay(Object& display);
void AddPraise(Object& display);
void AddScorePopups(Object& display);

}  // namespace dorvent::gameplay
