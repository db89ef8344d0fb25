/*
 * Paints a sky as coloured triangles on a ball of radius 1 around the eye. The painter turns the
 * settings into vertices and indices, laying down the backdrop first, then stars, the disc and
 * clouds, so index order decides what covers what. The pass uploads that geometry and remembers
 * the settings it came from, so that it paints again only when they change.
 */
#include "engine/render/passes/sky_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/render/passes/effect_pass.h"

namespace dorvent::engine {
namespace {

// Dividing by w leaves a depth of 0.999999, just short of the far plane, so neither the near nor
// the far distance cuts the small ball off.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec4 tint;
void main() {
  vec4 clip = viewProjection * position;
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
  tint = color;
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 tint;
out vec4 result;
void main() {
  result = tint;
})";

/// Degrees of elevation over which the horizon's colour gives way to the top's.
constexpr float kGradientHeight = 12;

/// Paints shapes on the inside of a ball, later ones over earlier ones. Places are (bearing,
/// elevation) in degrees.
class SkyPainter final {
 public:
  explicit SkyPainter(const Sky& sky) : sky_(sky) {
    Dome();
    for (int i = 0; i < sky.stars; ++i)
      Star();
    if (sky.discColor.a > 0) Disc();
    for (int i = 0; i < sky.clouds; ++i)
      Cloud(i);
  }

  std::vector<EffectVertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  std::uint32_t Add(Vec2 place, Color color) {
    const Vec3 direction = Euler(-place.y, place.x, 0) * kForward;
    vertices.push_back({direction, {}, EffectColor(color, Blend::Alpha)});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }

  Color Backdrop(float elevation) const {
    const float rest = 1 - Clamp01(elevation / kGradientHeight);
    // The power drops the horizon's share quickly: at 6 degrees rest is 0.5, and about a third
    // remains.
    return Lerp(sky_.top, sky_.horizon, std::pow(rest, 1.6f));
  }

  void Dome() {
    constexpr std::uint32_t kSides = 24;
    for (const float elevation :
         {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f, kGradientHeight, 45.0f, 90.0f}) {
      // The last corner repeats the first at 360 degrees to close the ring, which makes 25
      // vertices; `below` is thus the same corner one ring down.
      for (std::uint32_t side = 0; side <= kSides; ++side) {
        const auto corner = Add({360.0f * side / kSides, elevation}, Backdrop(elevation));
        if (side == 0 || elevation == 0) continue;
        const std::uint32_t below = corner - kSides - 1;
        indices.insert(indices.end(), {corner, corner - 1, below, below, corner - 1, below - 1});
      }
    }
  }

  /// `colorAt` is given a point of the unit disc.
  template <class ColorAt>
  void Ellipse(Vec2 center, Vec2 radii, int sides, ColorAt colorAt) {
    // A degree of bearing narrows with the cosine of the elevation, so at 60 degrees the radius
    // doubles to keep the shape.
    radii.x /= std::cos(glm::radians(center.y));
    const std::uint32_t middle = Add(center, colorAt(Vec2()));
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * side / sides;
      const Vec2 rim(std::cos(angle), std::sin(angle));
      const std::uint32_t corner = Add(center + rim * radii, colorAt(rim));
      if (side > 0) indices.insert(indices.end(), {middle, corner - 1, corner});
    }
  }

  void Glow(Vec2 center, float radius, int sides, Color color) {
    // The exact comparison works because Ellipse passes Vec2() for the middle; interpolation then
    // fades the colour towards the rim.
    Ellipse(center, Vec2(radius), sides,
            [&](Vec2 point) { return point == Vec2() ? color : color.WithAlpha(0); });
  }

  void Star() {
    // Squaring gathers the stars near the horizon: a value of 0.5 gives 14.5 degrees.
    const Vec2 place{random_.Range(0.0f, 360.0f), 2 + 50 * std::pow(random_.Value(), 2.0f)};
    Glow(place, random_.Range(0.1f, 0.26f), 5, kWhite);
  }

  void Disc() {
    const Vec3 toward = Normalized(sky_.discDirection);
    const Vec2 place = glm::degrees(Vec2(std::atan2(toward.x, toward.z), std::asin(toward.y)));
    Glow(place, 8, 24, sky_.discColor.WithAlpha(sky_.discColor.a * 0.6f));
    Ellipse(place, Vec2(2.4f), 32, [&](Vec2) { return sky_.discColor; });
  }

  /// Most lie low, where a camera that looks down at the course can see them.
  void Cloud(int index) {
    struct Puff {
      Vec2 offset;
      Vec2 radii;
    };
    const Puff puffs[] = {{{0.15f, 0.42f}, {0.62f, 0.55f}},
                          {{-0.5f, 0.22f}, {0.5f, 0.42f}},
                          {{0.85f, 0.06f}, {0.55f, 0.36f}},
                          {{-0.95f, -0.04f}, {0.5f, 0.28f}},
                          {{0, -0.06f}, {0.95f, 0.32f}}};
    const float rows[] = {8.5f, 4, 12.5f, 6.5f, 20};
    // Each cloud keeps to the first half of its own slice: 8 clouds have 45 degrees each and shift
    // by at most 22.5.
    const float bearing = (index + random_.Range(0.0f, 0.5f)) * 360 / sky_.clouds;
    const Vec2 place{bearing, rows[index % std::size(rows)] + random_.Range(-0.7f, 0.7f)};
    const float size = random_.Range(0.8f, 1.15f) * (1.1f + place.y * 0.13f);
    const float facing = random_.Value() < 0.5f ? -1 : 1;
    const Color underside = Lerp(sky_.cloudColor, Backdrop(place.y), 0.34f);
    for (const Puff& puff : puffs) {
      Ellipse(place + puff.offset * Vec2(facing, 1) * size, puff.radii * size, 20, [&](Vec2 point) {
        // Measured in the cloud's units, not the puff's, so that shading carries on across
        // overlaps: the first puff's middle, at 0.42, gets about 0.96.
        const float height = puff.offset.y + point.y * puff.radii.y;
        return Lerp(underside, sky_.cloudColor, InverseLerp(-0.4f, 0.45f, height) + point.y * 0.1f);
      });
    }
  }

  const Sky& sky_;
  // The fixed seed gives equal settings the same sky. Stars draw from it before clouds, so
  // changing their number also moves the clouds.
  Random random_{7};
};

}  // namespace

SkyPass::SkyPass(gl::Device& device)
    : device_(device),
      program_(kVertexShader, kFragmentShader),
      buffers_(EffectPass::MakeBuffers()) {}

void SkyPass::Draw(const Sky& sky, Viewpoint view, float aspect) {
  if (built_ != sky) {
    const SkyPainter painter(sky);
    buffers_->SetVertices(std::as_bytes(std::span(painter.vertices)));
    buffers_->SetIndices(painter.indices);
    range_.indexCount = static_cast<std::uint32_t>(painter.indices.size());
    built_ = sky;
  }
  // With the eye at the ball's centre, the sky does not shift as the camera travels.
  view.position = {};
  view.orthographicHeight = 0;
  program_.Use();
  program_.Set("viewProjection", view.ViewProjection(aspect));
  device_.Apply({.depthTest = true});
  device_.Draw(*buffers_, range_);
}

}  // namespace dorvent::engine
