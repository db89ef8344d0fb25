#pragma once

#include "engine/geometry/bitmap.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

/// A square picture with straight alpha.
Bitmap DrawIcon(Icon icon);

}  // namespace dorvent::engine::ui
