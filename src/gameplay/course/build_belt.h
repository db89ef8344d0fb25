#pragma once

#include "gameplay/level/chunk.h"

namespace dorvent::gameplay {

/// The bonus world's machine: a belt that brings targets out of a hatch toward the knife, and drops
/// whatever it carries off its near end.
void AddBelt(Object& chunk, const Chunk::Belt& belt, const TrackColors& colors);

}  // namespace dorvent::gameplay
