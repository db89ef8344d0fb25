/*
 * Renders a whole frame of the world in a fixed order of passes. The private Draw fills a draw
 * list, renders the shadow map if quality and environment ask for one, and then draws opaque
 * meshes, sky and transparent things between the Begin and End of anti-aliasing. DrawScene feeds
 * it the running game's settings and visuals, and DrawEmptyScene the caller's settings and no
 * content.
 */
#include "engine/render/passes/scene_pass.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/render/offstage.h"
#include "engine/render/passes/anti_aliasing_pass.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/visual.h"

namespace dorvent::engine {
namespace {

/// Something off screen is drawn into the shadow map if a shadow this long would come into view.
constexpr float kLongestShadow = 30;

// A marker hides its object and everything below it, so each visual's chain of parents is
// searched, starting at its own object. The markers are sorted for the binary search.
void AddVisualsOnStage(DrawList& list) {
  std::vector<const Object*> offstage;
  for (const auto& marker : FindAll<Offstage>())
    offstage.push_back(&marker->object());
  std::ranges::sort(offstage);

  for (const Handle<Visual>& visual : FindAll<Visual>()) {
    if (!visual->enabled()) continue;
    const Object* above = &visual->object();
    while (above && !std::ranges::binary_search(offstage, above))
      above = above->parent();
    if (!above) visual->AddTo(list);
  }
}

void Draw(const DrawContext& screen, std::span<const PlacedDrawable> drawables,
          const SceneSettings& settings, bool withVisuals) {
  gl::Device& device = screen.device;
  const Environment& environment = settings.environment;
  const QualityProfile& quality = settings.quality;
  const float aspect =
      static_cast<float>(screen.viewport.size.x) / static_cast<float>(screen.viewport.size.y);

  DrawList list(screen.viewpoint, aspect);
  const Lighting& lighting = settings.lighting;
  PassSetup setup{lighting, environment.fog};
  if (quality.shadowMapSize > 0 && environment.shadowDistance > 0) {
    const Vec3 toSun = Normalized(lighting.toSun);
    setup.shadows.volume = ShadowVolume::Around(
        screen.viewpoint, aspect, environment.shadowDistance, toSun, quality.shadowMapSize);
    setup.shadows.soft = quality.softShadows;
    list.shadowFrustum.emplace(setup.shadows.volume.viewProjection);
    list.shadowReach = -toSun * kLongestShadow;
    list.shadowDistance = environment.shadowDistance;
  }
  if (withVisuals) AddVisualsOnStage(list);
  if (list.shadowFrustum) {
    list.DropCastersBelowReceivers();
    // Must be drawn before the opaque meshes, which sample it through this pointer.
    setup.shadows.map = &device.Resource<ShadowMap>().Draw(list, setup.shadows.volume);
  }

  auto& antiAliasing = device.Resource<AntiAliasingPass>();
  DrawContext context = screen;
  // The passes up to End draw into the viewport that Begin returns, which need not be the
  // screen's.
  context.viewport = antiAliasing.Begin(quality.antiAliasing, screen.viewport);
  gl::Clear(device, environment.sky.horizon.WithAlpha(1), context.viewport);
  device.Resource<MeshPass>().DrawOpaque(list, setup);
  device.Resource<SkyPass>().Draw(environment.sky, screen.viewpoint, aspect);
  // Comes after the sky, since blending needs what lies behind to be there already.
  DrawTransparent(device, list, setup, drawables, &context);
  antiAliasing.End(quality.antiAliasing, screen.viewport);
}

}  // namespace

void DrawScene(const DrawContext& screen, std::span<const PlacedDrawable> drawables) {
  Draw(screen, drawables, {Shared<Environment>(), Shared<Quality>().profile(), Light::Current()},
       true);
}

void DrawEmptyScene(const DrawContext& screen, const SceneSettings& settings) {
  Draw(screen, {}, settings, false);
}

}  // namespace dorvent::engine
