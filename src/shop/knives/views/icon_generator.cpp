/*
 * Makes product icons by placing each model under a generator object, rendering it to a texture
 * and handing that to the product. Generators stand in a row below the scene's origin and are
 * switched off once their picture is taken.
 */
#include "shop/knives/views/icon_generator.h"

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "shop/knives/items/knife_catalogue.h"

namespace dorvent::shop {
namespace {

constexpr int kIconPixels = 512;
constexpr int kGeneratorSpacing = 20;
constexpr float kGeneratorHeight = -100;

}  // namespace

void IconGenerator::Initialize(ProductPtr pictured) {
  product = std::move(pictured);
  Log("Created with constructor and product");
  objectSpawner = object().AddChild("ObjectSpawner");
  Instantiate(product->myGameObject(), objectSpawner.get()).SetActive(true);
  const IconPose pose = product->GetMyRotPos();
  // The pose goes on the child that holds the model, so the generator keeps its place in the row.
  objectSpawner->SetLocalRotation(Euler(pose.eulerAngles)).SetLocalPosition(pose.position);
  TakeSnapShot();
}

void IconGenerator::TakeSnapShot() {
  if (!product) return;
  auto texture = std::make_shared<RenderTexture>(IVec2(kIconPixels));
  // The inverse turns the view instead of the model, which keeps its own pose.
  texture->CaptureFitted(*objectSpawner, glm::inverse(Euler(kKnifeIconAngles)));
  product->SetMyIcon(std::move(texture));
  // Must follow the capture, which needs the model active.
  object().SetActive(false);
}

std::string IconGenerator::OurTempSquareImageLocation() {
  return fmt::format("5{}.png", counter++);
}

std::shared_ptr<const Bitmap> IconGenerator::ToTexture2D(
    Renderer& renderer, const std::shared_ptr<RenderTexture>& rTex) {
  return std::make_shared<const Bitmap>(renderer.ReadBack(rTex));
}

void IconGenerationManager::SetUpIconGenerators(const Products& products) {
  for (const ProductPtr& product : products) {
    Object& generator = NewObject("IconGenerator");
    generator.SetPosition({generatorsCountX, kGeneratorHeight, 0});
    generator.Add<IconGenerator>().Initialize(product);
    // The offset is kept between calls, so a later batch continues the row 20 units on instead of
    // overlapping the earlier one.
    generatorsCountX += kGeneratorSpacing;
  }
}

}  // namespace dorvent::shop
