/*
 * Shrinks a picture to the next mipmap size by averaging each byte of four neighbouring pixels on
 * its own, straight from the row-by-row pixel array.
 */
#include "engine/geometry/bitmap.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace dorvent::engine {

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half{.width = std::max(1, bitmap.width / 2),
              .height = std::max(1, bitmap.height / 2),
              .repeats = bitmap.repeats,
              .mipmapped = bitmap.mipmapped};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
  if (bitmap.pixels.empty()) return half;

  // A side of one pixel has no neighbour, so its step is 0 and the same pixel counts twice;
  // otherwise the reads would stray into another row or past the end.
  const std::size_t right = bitmap.width > 1 ? 1 : 0;
  const std::size_t down = bitmap.height > 1 ? static_cast<std::size_t>(bitmap.width) : 0;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::size_t corner = static_cast<std::size_t>(2 * y) * bitmap.width + 2 * x;
      const std::array square{bitmap.pixels[corner], bitmap.pixels[corner + right],
                              bitmap.pixels[corner + down], bitmap.pixels[corner + down + right]};
      std::uint32_t mean = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 2;  // So that the quarter rounds to the nearest.
        for (const std::uint32_t pixel : square) {
          sum += (pixel >> shift) & 0xffu;
        }
        // Bytes 1, 2, 2 and 2 make 9 with the starting 2, which gives 2. Four of 255 make 1022,
        // which gives 255, so nothing spills into the next byte.
        mean |= (sum / 4) << shift;
      }
      half.pixels[static_cast<std::size_t>(y) * half.width + x] = mean;
    }
  }
  return half;
}

}  // namespace dorvent::engine
