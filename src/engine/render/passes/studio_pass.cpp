#include "engine/render/passes/studio_pass.h"

#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/transparent_pass.h"

namespace dorvent::engine {

void StudioPass::Draw(const DrawList& list, const PassSetup& setup) {
  device_.Resource<MeshPass>().DrawOpaque(list, setup);
  DrawTransparent(device_, list, setup);
}

const gl::Texture& StudioPass::TextureOf(const std::shared_ptr<const RenderTexture>& texture) {
  Picture& picture = pictures_[texture];
  if (picture.texture && picture.revision == texture->revision()) return *picture.texture;
  if (!picture.texture) picture.texture.emplace();
  picture.texture->Upload(Render(*texture), gl::Alpha::Keep);
  picture.revision = texture->revision();
  return *picture.texture;
}

Bitmap StudioPass::ReadBack(const std::shared_ptr<const RenderTexture>& texture) {
  return Render(*texture);
}

Bitmap StudioPass::Render(const RenderTexture& texture) {
  // Drawn at twice the size and averaged down, where a GPU would take samples: a software
  // renderer compiles shaders the first time it resolves samples or builds mipmaps, which held
  // up the first picture of a launch by a sixth of a second.
  const gl::TargetScope scope;
  gl::Target& large = gl::Ensure(large_, texture.size() * 2, gl::Target::Kind::Scene);
  large.Bind();
  gl::Clear(device_, kClear);
  if (const DrawList* list = texture.content()) {
    PassSetup setup = PassSetup::Studio(list->viewpoint);
    setup.upsideDown = true;  // Bitmaps have their top row first.
    Draw(*list, setup);
  }
  Bitmap picture = Halved(large.ReadPixels());
  // Pictures are drawn now and then, often a few at once, and at four times their size this
  // would hold several megabytes between them.
  large_.reset();
  return picture;
}

}  // namespace dorvent::engine
