#include "engine/render/passes/anti_aliasing_pass.h"

#include <array>

namespace dorvent::engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 at;
void main() {
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  at = corner;
})";

constexpr std::string_view kCopyShader = R"(
uniform mediump sampler2D picture;
in vec2 at;
out vec4 result;
void main() {
  result = texture(picture, at);
})";

// Finds which way the edge through a pixel runs, and blurs along it but never across: it blends
// two points on either side of the pixel along the edge. Every pixel of the three by three square
// around it is read once, and both the edge and the blend are worked out from those nine, which
// costs a software renderer far less than the six filtered reads that would do the same.
constexpr std::string_view kFilterShader = R"(
uniform mediump sampler2D picture;
in vec2 at;
out vec4 result;

void main() {
  ivec2 last = textureSize(picture, 0) - 1;
  ivec2 centre = ivec2(at * vec2(last + 1));
  int left = max(centre.x - 1, 0);
  int right = min(centre.x + 1, last.x);
  int below = max(centre.y - 1, 0);
  int above = min(centre.y + 1, last.y);
  vec4 middle = texelFetch(picture, centre, 0);
  vec4 west = texelFetch(picture, ivec2(left, centre.y), 0);
  vec4 east = texelFetch(picture, ivec2(right, centre.y), 0);
  vec4 south = texelFetch(picture, ivec2(centre.x, below), 0);
  vec4 north = texelFetch(picture, ivec2(centre.x, above), 0);
  vec4 southWest = texelFetch(picture, ivec2(left, below), 0);
  vec4 southEast = texelFetch(picture, ivec2(right, below), 0);
  vec4 northWest = texelFetch(picture, ivec2(left, above), 0);
  vec4 northEast = texelFetch(picture, ivec2(right, above), 0);

  // The brightness of the four squares of four pixels that meet at the pixel's corners.
  const vec4 brightness = vec4(0.35, 0.45, 0.2, 0.0);
  float rising = 0.25 * dot(east + north + northEast - west - south - southWest, brightness);
  float falling = 0.25 * dot(east + south + southEast - west - north - northWest, brightness);
  vec2 along = vec2(falling - rising, rising + falling);
  vec2 reach = along / (length(along) + 0.02) * 0.7;  // In pixels.

  // Each point is blended from the four pixels around it.
  vec2 share = abs(reach);
  bool toEast = reach.x >= 0.0;
  bool toNorth = reach.y >= 0.0;
  vec4 ahead = mix(mix(middle, toEast ? east : west, share.x),
                   mix(toNorth ? north : south,
                       toEast ? (toNorth ? northEast : southEast) : (toNorth ? northWest : southWest),
                       share.x),
                   share.y);
  vec4 behind = mix(mix(middle, toEast ? west : east, share.x),
                    mix(toNorth ? south : north,
                        toEast ? (toNorth ? southWest : northWest) : (toNorth ? southEast : northEast),
                        share.x),
                    share.y);
  result = 0.5 * (ahead + behind);
})";

}  // namespace

AntiAliasingPass::AntiAliasingPass(gl::Device& device)
    : device_(device), triangle_({sizeof(Vec2), {{0, 2, 0}}}) {
  const std::array corners{Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)};
  triangle_.SetVertices(std::as_bytes(std::span(corners)));
  triangle_.SetIndices(std::array{0u, 1u, 2u});
}

gl::PixelRect AntiAliasingPass::Begin(AntiAliasing method, gl::PixelRect screen) {
  using Kind = gl::Target::Kind;
  if (method != AntiAliasing::Multisample) resolved_.reset();
  if (method == AntiAliasing::None) {
    scene_.reset();
    gl::BindScreen(screen);
    return screen;
  }
  const Kind kind = method == AntiAliasing::Multisample ? Kind::Multisampled : Kind::Scene;
  gl::Ensure(scene_, screen.size, kind).Bind();
  return {{}, screen.size};
}

void AntiAliasingPass::End(AntiAliasing method, gl::PixelRect screen) {
  if (method == AntiAliasing::None) return;
  if (method == AntiAliasing::Multisample) {
    // Samples cannot be resolved straight into a window of another format, or at an offset.
    scene_->ResolveInto(gl::Ensure(resolved_, screen.size, gl::Target::Kind::Picture));
    resolved_->texture().Bind(0);
    if (!copy_) copy_.emplace(kVertexShader, kCopyShader);
    copy_->Use();
  } else {
    scene_->texture().Bind(0);
    if (!filter_) filter_.emplace(kVertexShader, kFilterShader);
    filter_->Use();
  }
  gl::BindScreen(screen);
  device_.Apply({.blend = false});
  device_.Draw(triangle_, {0, 3});
}

}  // namespace dorvent::engine
