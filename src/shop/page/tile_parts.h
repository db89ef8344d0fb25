#pragma once

#include "engine/ui/kit.h"

namespace dorvent::shop {

// What the tiles of all shops are dressed with.

struct PricePlate {
  ui::ImageWidget plate;
  ui::ImageWidget affordable;  ///< Covers the plate in green.
  ui::TextWidget amount;
};

/// A pill along the bottom of a tile.
PricePlate AddPricePlate(Object& tile, bool hasCoin);
/// Puts a tick in a corner of the tile's selection frame.
ui::ImageWidget AddSelectionTick(const ui::TileWidget& tile);
/// Inactive, and only bursts when it is played.
ui::Widget<ui::Particles> AddTileConfetti(Object& tile);

}  // namespace dorvent::shop
