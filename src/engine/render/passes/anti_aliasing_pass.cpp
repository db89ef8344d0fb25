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

// Finds which way the edge through a pixel runs, and blurs along it but never across.
constexpr std::string_view kFilterShader = R"(
uniform mediump sampler2D picture;
uniform vec2 pixel;
in vec2 at;
out vec4 result;

float Brightness(float x, float y) {
  return dot(texture(picture, at + vec2(x, y) * pixel).rgb, vec3(0.35, 0.45, 0.2));
}

void main() {
  float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
  float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
  vec2 along = vec2(falling - rising, rising + falling);
  vec2 reach = along / (length(along) + 0.02) * 0.7 * pixel;
  result = 0.5 * (texture(picture, at + reach) + texture(picture, at - reach));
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
    filter_->Set("pixel", 1.0f / Vec2(screen.size));
  }
  gl::BindScreen(screen);
  device_.Apply({.blend = false});
  device_.Draw(triangle_, {0, 3});
}

}  // namespace dorvent::engine
