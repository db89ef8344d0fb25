#pragma once

#include "gameplay/knife/knife.h"

namespace dorvent::gameplay {

/// Gives the knife its sounds, its shine, its flames and the puff of a landing, whatever its model.
void AddKnifeEffects(const Knife& knife);

}  // namespace dorvent::gameplay
