/*
 * Draws an object's subtree as a picture inside the current target: its visuals are gathered into
 * one list, which the device's shared StudioPass draws over the colour already there.
 */
#include "engine/render/drawable.h"

#include "engine/render/passes/studio_pass.h"
#include "engine/render/visual.h"

namespace dorvent::engine {

void DrawContext::DrawSubtree(const Object& root, const Viewpoint& view, gl::PixelRect rect,
                              std::optional<gl::PixelRect> clip, float opacity) {
  if (rect.size.x <= 0 || rect.size.y <= 0 || opacity <= 0) return;
  DrawList list(view, static_cast<float>(rect.size.x) / static_cast<float>(rect.size.y));
  for (const Visual* visual : VisualsUnder(root))
    visual->AddTo(list);
  if (list.meshes.empty() && list.effects.empty()) return;

  PassSetup setup = PassSetup::Studio(view);
  setup.opacity = opacity;
  setup.scissor = clip.value_or(viewport);
  const gl::TargetScope scope;
  gl::SetViewport(rect);
  // Clears depth alone, over the whole target, so earlier drawing can't hide the subtree and its
  // colour stays underneath.
  gl::Clear(device, std::nullopt);
  device.Resource<StudioPass>().Draw(list, setup);
}

const gl::Texture& DrawContext::TextureOf(const std::shared_ptr<const RenderTexture>& texture) {
  return device.Resource<StudioPass>().TextureOf(texture);
}

}  // namespace dorvent::engine
