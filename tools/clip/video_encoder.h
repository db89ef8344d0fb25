#pragma once

#include <span>
#include <string>

#include "engine/geometry/bitmap.h"

namespace dorvent::clip {

/// The bytes of an Ogg Theora file of these frames, which must all have one size. `quality` runs
/// from 0 to 63. Throws std::invalid_argument.
std::string EncodeVideo(std::span<const Bitmap> frames, int framesPerSecond, int quality = 40);

}  // namespace dorvent::clip
