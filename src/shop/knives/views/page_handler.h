#pragma once

#include "shop/knives/views/page_item.h"

namespace dorvent::shop {

/// Lays out the tiles of a page view, which are its object's children.
class PageHandler final : public Component {
 public:
  /// Hands each tile its product, and hides the tiles that are left over.
  void SetUpPageItemsFixedCR(const Products& products);
  void RefocusScroll();

  /// Replaces the children with a grid of `displayItem`, of at least 2 x 2, which gets no products.
  bool runtimeScale = false;
  int columns = 3;
  int rows = 3;
  /// The fraction of the page at which the last column and row stand; the first are opposite.
  float anchorPadding = 0.8f;
  Template displayItem;
  std::vector<Handle<IPageItemHandler>> displayItemsList;
  // If set, these are moved to `extraButtonOffset` above the grid's first row.
  Handle<ui::Rect> randomSelectButton;
  Handle<ui::Rect> getExtraMoneyButton;
  float extraButtonOffset = 0;

 private:
  void FillPlacedTiles(const Products& products);
  void BuildGrid();
  void FitGrid();
};

}  // namespace dorvent::shop
