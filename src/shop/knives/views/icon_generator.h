#pragma once

#include "engine/scene/component.h"
#include "shop/knives/items/product.h"

namespace dorvent::engine {
class Renderer;
}

namespace dorvent::shop {

/// Takes a large picture of a product's model, which becomes its `myIcon`, and switches itself off.
class IconGenerator final : public Component {
 public:
  void Initialize(ProductPtr pictured);
  void TakeSnapShot();
  /// A new file name each time.
  std::string OurTempSquareImageLocation();
  /// A copy of the picture in memory, of the same size, which can be saved or shown as a sprite.
  /// The renderer's context must be current; whatever it was drawing into stays bound.
  static std::shared_ptr<const Bitmap> ToTexture2D(Renderer& renderer,
                                                   const std::shared_ptr<RenderTexture>& rTex);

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
