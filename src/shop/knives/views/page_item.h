#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shop/knives/items/product.h"

namespace dorvent::engine::ui {
class Rect;
}

namespace dorvent::shop {

class IConsumable {
 public:
  virtual ~IConsumable() = default;

  virtual void SetConsumable(ProductPtr product) = 0;
};

/// A tile, as a PageHandler lays it out.
class IPageItemHandler {
 public:
  virtual ~IPageItemHandler() = default;

  virtual ui::Rect& MyRectTransform() const = 0;
  /// The part that is given the grid's tile size.
  virtual ui::Rect& MyProceduralImageRectTransform() const = 0;
  /// Puts it at those fractions of the page, and names it after `element`.
  virtual void SetMyAnchors(float xMin, float yMin, const std::string& element) = 0;
  virtual IConsumable& GetMyIConsumable() = 0;
};

/// What every kind of tile does alike.
class PageItem : public Component, public IConsumable, public IPageItemHandler {
 public:
  ui::Rect& MyRectTransform() const override;
  ui::Rect& MyProceduralImageRectTransform() const override;
  void SetMyAnchors(float xMin, float yMin, const std::string& element) override;
  IConsumable& GetMyIConsumable() override { return *this; }

  /// The tile's own rectangle unless set.
  Handle<ui::Rect> myProceduralImageRectTransform;
};

}  // namespace dorvent::shop
