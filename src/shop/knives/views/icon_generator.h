#pragma once

#include "engine/scene/component.h"
#include "shop/knives/items/product.h"

namespace dorvent::shop {

/// Takes a large picture of a product's model, which becomes its `myIcon`, and switches itself off.
class IconGenerator final : public Component {
 public:
  void Initialize(ProductPtr pictured);
  void TakeSnapShot();
  /// A new file name each time.
  std::string OurTempSquareImageLocation();

 private:
  Handle<Object> objectSpawner;
  int counter = 0;
  ProductPtr product;
};

/// Sets up a generator for each product, side by side far below the course.
class IconGenerationManager final : public Component {
 public:
  void SetUpIconGenerators(const Products& products);

 private:
  int generatorsCountX = 0;
};

}  // namespace dorvent::shop
