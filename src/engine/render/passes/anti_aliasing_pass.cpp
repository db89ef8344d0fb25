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

// Finds whether the edge through a pixel runs more along its row or its column, and blends the
// pixel with its two neighbours that way, so that an edge is blurred along itself but not across:
// the steps of a slanted edge are smoothed, and a straight one is left as it was. Only the pixel
// and the four that share a side with it are read, since to a software renderer a read costs more
// than all the arithmetic here; the diagonal ones would change the blend of few pixels, and those
// by little.
constexpr std::string_view kFilterShader = R"(
uniform mediump sampler2D picture;
in vec2 at;
out vec4 result;

void main() {
  ivec2 last = textureSize(picture, 0) - 1;
  ivec2 centre = ivec2(at * vec2(last + 1));
  vec4 middle = texelFetch(picture, centre, 0);
  vec4 west = texelFetch(picture, ivec2(max(centre.x - 1, 0), centre.y), 0);
  vec4 east = texelFetch(picture, ivec2(min(centre.x + 1, last.x), centre.y), 0);
  vec4 south = texelFetch(picture, ivec2(centre.x, max(centre.y - 1, 0)), 0);
  vec4 north = texelFetch(picture, ivec2(centre.x, min(centre.y + 1, last.y)), 0);

  const vec4 brightness = vec4(0.35, 0.45, 0.2, 0.0);
  float here = dot(middle, brightness);
  float upAndDown = abs(dot(north, brightness) - here) + abs(dot(south, brightness) - here);
  float sideways = abs(dot(east, brightness) - here) + abs(dot(west, brightness) - here);
  // Where the picture changes more from row to row, the edge runs along the row.
  vec4 along = upAndDown >= sideways ? west + east : south + north;
  result = mix(middle, 0.5 * along, 0.7);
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
