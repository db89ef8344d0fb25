#pragma once

#include "engine/scene/template.h"

namespace dorvent::shop {

class PageManager;

/// The area that a page view needs.
inline const Vec2 kPageSize{936, 620};

/// An inactive page view of twelve tiles. `wire` connects its manager to the screen's buttons.
Template PageTemplate(std::function<void(PageManager&)> wire);
/// Enlarges the tiles of a page view that has only a few.
void FitTilesToCount(Object& page, std::size_t count);
/// Of each tile, on a page view of `count` tiles.
Vec2 TileSizeFor(std::size_t count);
Template PageTabTemplate();

}  // namespace dorvent::shop
