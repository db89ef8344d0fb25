#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/bitmap.h"
#include "engine/math/math.h"

namespace dorvent::engine::modelling {

/// Gathers pictures into one texture, so that a model needs only one material.
class Atlas final {
 public:
  /// The tile of plain white that unpatterned solids use.
  static constexpr int kWhiteTile = 0;

  Atlas();

  /// Returns the picture's tile.
  int Add(Bitmap picture);
  /// Lays the tiles out. Null if nothing was added.
  std::shared_ptr<const Bitmap> Pack();
  /// Where a point of a tile lies in the packed texture. The white tile is a single point.
  Vec2 Locate(int tile, Vec2 uv) const;

 private:
  struct Tile {
    Bitmap picture;
    IVec2 corner;
  };

  std::vector<Tile> tiles_;
  IVec2 size_{1, 1};
};

}  // namespace dorvent::engine::modelling
