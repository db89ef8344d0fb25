/*
 * Collects pictures as numbered tiles, sets them out in rows in one texture and converts a tile's
 * own coordinates into the texture's. The constructor takes tile 0 for white, so later pictures
 * count from 1. Pack settles the corners and the size that Locate works with, so pictures are
 * added first, then packed, then located.
 */
#include "engine/geometry/modelling/atlas.h"

#include <algorithm>
#include <cmath>

namespace dorvent::engine::modelling {
namespace {

/// Texels of each tile's edge repeated around it, so that neighbours stay out of the first mipmaps.
constexpr int kMargin = 4;

IVec2 Footprint(const Bitmap& picture) {
  return IVec2(picture.width, picture.height) + 2 * kMargin;
}

}  // namespace

Atlas::Atlas() {
  Add({.width = 1, .height = 1, .pixels = {0xffffffff}});
}

int Atlas::Add(Bitmap picture) {
  tiles_.push_back({std::move(picture)});
  return static_cast<int>(tiles_.size() - 1);
}

std::shared_ptr<const Bitmap> Atlas::Pack() {
  if (tiles_.size() == 1) return nullptr;

  std::vector<Tile*> tallestFirst;
  float area = 0;
  for (Tile& tile : tiles_) {
    tallestFirst.push_back(&tile);
    const IVec2 footprint = Footprint(tile.picture);
    area += footprint.x * footprint.y;
    // At least the widest tile, and the root of the area so far, for a roughly square texture. A
    // 56 by 56 picture and the white one take 64 * 64 + 9 * 9 = 4177 texels, so the width is 65.
    size_.x = std::max({size_.x, footprint.x, CeilToInt(std::sqrt(area))});
  }
  std::ranges::stable_sort(tallestFirst, {}, [](Tile* tile) { return -tile->picture.height; });
  IVec2 next(0);
  for (Tile* tile : tallestFirst) {
    const IVec2 footprint = Footprint(tile->picture);
    // size_.y is the bottom of the rows so far, so the new row clears them.
    if (next.x + footprint.x > size_.x) next = {0, size_.y};
    tile->corner = next + kMargin;
    next.x += footprint.x;
    size_.y = std::max(size_.y, next.y + footprint.y);
  }

  auto texture = std::make_shared<Bitmap>(Bitmap{.width = size_.x, .height = size_.y});
  texture->pixels.assign(size_.x * size_.y, 0xffffffff);
  for (const auto& [picture, corner] : tiles_) {
    for (int y = -kMargin; y < picture.height + kMargin; ++y) {
      const int row = std::clamp(y, 0, picture.height - 1) * picture.width;
      for (int x = -kMargin; x < picture.width + kMargin; ++x) {
        texture->pixels[(corner.y + y) * size_.x + corner.x + x] =
            picture.pixels[row + std::clamp(x, 0, picture.width - 1)];
      }
    }
  }
  return texture;
}

Vec2 Atlas::Locate(int tile, Vec2 uv) const {
  const auto& [picture, corner] = tiles_[tile];
  if (tile == kWhiteTile) uv = Vec2(0.5f);
  return (Vec2(corner) + uv * Vec2(picture.width, picture.height)) / Vec2(size_);
}

}  // namespace dorvent::engine::modelling
