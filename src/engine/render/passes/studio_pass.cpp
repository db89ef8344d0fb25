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
  if (picture.target && picture.revision == texture->revision()) return picture.target->texture();

  const gl::TargetScope scope;
  gl::Ensure(samples_, texture->size(), gl::Target::Kind::Multisampled).Bind();
  gl::Clear(device_, kClear);
  if (const DrawList* list = texture->content()) {
    PassSetup setup = PassSetup::Studio(list->viewpoint);
    setup.upsideDown = true;  // Textures have their top row first.
    Draw(*list, setup);
  }
  gl::Target& target = gl::Ensure(picture.target, texture->size(), gl::Target::Kind::Picture);
  samples_->ResolveInto(target);
  target.texture().BuildMipmaps();
  picture.revision = texture->revision();
  return target.texture();
}

Bitmap StudioPass::ReadBack(const std::shared_ptr<const RenderTexture>& texture) {
  const gl::TargetScope scope;
  TextureOf(texture);
  return pictures_[texture].target->ReadPixels();
}

}  // namespace dorvent::engine
