/*
 * Fills a page view in one of two ways, chosen by `runtimeScale`: products are handed to the tiles
 * already placed under the object, or the children are replaced by a generated grid whose tile
 * size comes from its own corner tiles. Either way the page ends up scrolled to its start. FitGrid
 * relies on BuildGrid having just filled `displayItemsList`.
 */
#include "shop/knives/views/page_handler.h"

#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"

namespace dorvent::shop {

void PageHandler::SetUpPageItemsFixedCR(const Products& products) {
  displayItemsList.clear();
  if (!runtimeScale) {
    FillPlacedTiles(products);
  } else if (rows >= 2 && columns >= 2) {
    BuildGrid();
    FitGrid();
  } else {
    LogError("A page's grid needs at least two rows and two columns");
  }
  RefocusScroll();
}

void PageHandler::RefocusScroll() {
  if (const auto scroll = object().GetComponentInChildren<ui::ScrollView>()) {
    scroll->SetVerticalPosition(1);
  }
}

void PageHandler::FillPlacedTiles(const Products& products) {
  for (int k = 0; k < object().childCount(); ++k) {
    Object& child = object().child(k);
    const auto tile = child.GetComponent<IPageItemHandler>();
    if (!tile) continue;
    // Children and products are matched by index: with 5 products, tiles 0 to 4 are filled and
    // later ones hidden. A child that is no tile is left as it is but still takes up its index.
    const bool hasProduct = k < std::ssize(products);
    if (hasProduct) tile->GetMyIConsumable().SetConsumable(products[k]);
    child.SetActive(hasProduct);
  }
}

void PageHandler::BuildGrid() {
  for (Object* child : object().children()) {
    child->Destroy();
  }
  const auto anchorOf = [this](int index, int count) {
    // With a padding of 0.8 and 3 columns, the anchors are 0.2, 0.5 and 0.8. A count of 1 would
    // divide by zero, hence the check for two rows and columns before the grid is built.
    return std::lerp(1 - anchorPadding, anchorPadding, index / static_cast<float>(count - 1));
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const float x = anchorOf(column, columns);
      const float y = anchorOf(row, rows);
      const auto tile = Instantiate(displayItem, &object()).GetComponent<IPageItemHandler>();
      tile->SetMyAnchors(x, y,
                         fmt::format("Cntr: {}|A-col {}  |I-row {} {} {}", displayItemsList.size(),
                                     column, row, x, y));
      displayItemsList.push_back(tile);
    }
  }
}

void PageHandler::FitGrid() {
  const Vec2 first = displayItemsList.front()->MyRectTransform().object().localPosition();
  const Vec2 last = displayItemsList.back()->MyRectTransform().object().localPosition();
  // The corner tiles are `columns - 1` steps apart, yet the distance is divided by `columns`,
  // which leaves gaps: 600 across 3 columns gives a size of 200 at a step of 300.
  const Vec2 itemSize = glm::abs(first - last) / Vec2(columns, rows);
  const float side = Screen::Aspect() < 1 ? itemSize.x : itemSize.y;
  for (const auto& tile : displayItemsList) {
    tile->MyProceduralImageRectTransform().SetSize(Vec2(side));
  }
  for (const auto& button : {randomSelectButton, getExtraMoneyButton}) {
    if (!button) continue;
    button->object().SetPosition(object().LocalToWorld({0, first.y + extraButtonOffset, 0}));
  }
}

}  // namespace dorvent::shop
