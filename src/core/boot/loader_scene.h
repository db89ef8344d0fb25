#pragma once

#include "engine/namespace.h"

namespace dorvent::core {

/// The scene that the game starts in: the boot screen, and the managers that last the whole run.
/// Most of those have no guard against duplicates, so it is loaded once.
void BuildLoaderScene();

}  // namespace dorvent::core
