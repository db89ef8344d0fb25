#include "engine/render/line.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "shop/trails/trail_look.h"

namespace dorvent::shop {
namespace {

const IVec2 kIconPixels{448, 256};
const Vec3 kHalfView{3.15f, 1.8f, 1};
constexpr int kArcPoints = 40;
/// Particles are as dense in the icon as they are over this many units of flight.
constexpr float kIconUnits = 3.5f;
constexpr float kScatter = 0.75f;

/// From the head at 0, up on the right, to the tail at 1.
Vec3 OnArc(float along) {
  return {Lerp(2.3f, -2.7f, along), 0.55f + 1.2f * along - 2.9f * along * along, 0};
}

void AddRibbon(Object& root, const RibbonStyle& style, int order) {
  auto& line = root.Add<Line>();
  line.style = style;
  line.order = order;
  for (int i = 0; i <= kArcPoints; ++i) {
    line.points.push_back(OnArc(static_cast<float>(i) / kArcPoints));
  }
}

/// They are placed by rule, to either side in turn, so that no icon comes out in a clump.
void AddParticles(Object& root, ParticleSettings settings, int order) {
  const int count = static_cast<int>(std::ceil(settings.ratePerUnit * kIconUnits));
  const std::vector<Color> colors = settings.colors;
  settings.radius = 0;
  settings.sizeOverLife = Curve::Constant(1);
  Object& source = root.AddChild("Particles");
  auto& particles = source.Add<ParticleSystem>(std::move(settings));
  particles.order = order;
  for (int i = 0; i < count; ++i) {
    const float along = (static_cast<float>(i) + 0.4f) / static_cast<float>(count);
    const float side = std::sin(static_cast<float>(i) * 2.6f + static_cast<float>(order) * 2);
    source.SetPosition(OnArc(along) + kUp * side * kScatter);
    particles.settings.colors = {colors[static_cast<std::size_t>(i) % colors.size()]};
    particles.Emit(1);
  }
}

}  // namespace

ui::Sprite TrailLook::MakeIcon() const {
  Object& root = NewObject("TrailIcon").SetActive(false);
  int order = 0;
  for (const Ribbon& ribbon : ribbons) {
    AddRibbon(root, ribbon.style, order++);
  }
  for (const Emitter& emitter : emitters) {
    AddParticles(root, emitter.settings, order++);
  }
  const auto icon = std::make_shared<RenderTexture>(kIconPixels);
  icon->Capture(root, Viewpoint::Framing({-kHalfView, kHalfView}, {}, icon->aspect()));
  root.Destroy();
  return icon;
}

}  // namespace dorvent::shop
