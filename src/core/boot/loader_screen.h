#pragma once

#include "engine/ui/slider.h"

namespace dorvent::core {

/// The game's title over everything else, and the bar that it returns.
ui::Slider& BuildLoaderScreen();

}  // namespace dorvent::core
