#pragma once

#include <cstdint>
#include <vector>

#include "engine/namespace.h"

namespace dorvent::engine {

/// A picture in memory, top row first, so that texture coordinate (0, 0) is its top left corner.
/// The renderer uploads it when it is first drawn and again whenever `revision` has changed.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  ///< As Color::Packed gives them.
  bool repeats = false;
  bool mipmapped = true;
  std::uint32_t revision = 0;
};

/// Half as wide and half as high, at least one pixel: each pixel the mean of a square of four, and
/// the last row or column of an odd size left out, as a GPU builds the next level of a mipmap.
/// Keeps the flags.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace dorvent::engine
