#pragma once

#include "engine/ui/words.h"

namespace dorvent::gameplay {
struct WorldHolder;
}

namespace dorvent::screens {

/// The name of one of the worlds of the normal levels, in the player's language.
ui::Words WorldTitle(const gameplay::WorldHolder& world);

}  // namespace dorvent::screens
