/*
 * Draws the effects of a draw list, whose vertices Upload sends as a whole before Draw picks out
 * items by their indices alone.
 */
#include "engine/render/passes/effect_pass.h"

#include <cstddef>

namespace dorvent::engine {
namespace {

// Opacity scales all four channels, so the colour fades together with its alpha.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform float opacity;
out vec2 textureAt;
out vec4 tint;
void main() {
  gl_Position = viewProjection * position;
  textureAt = uv;
  tint = color * opacity;
})";

constexpr std::string_view kFragmentShader = R"(
uniform mediump sampler2D picture;
in vec2 textureAt;
in vec4 tint;
out vec4 result;
void main() {
  result = texture(picture, textureAt) * tint;
})";

}  // namespace

EffectPass::EffectPass(gl::Device& device)
    : device_(device), program_(kVertexShader, kFragmentShader) {}

// The first number of each attribute is its location in the vertex shader, so the two must change
// together. The position has three components, and GL fills in 1 for the fourth.
std::unique_ptr<gl::Buffers> EffectPass::MakeBuffers() {
  return std::make_unique<gl::Buffers>(
      gl::Layout{sizeof(EffectVertex),
                 {{0, 3, offsetof(EffectVertex, position)},
                  {1, 2, offsetof(EffectVertex, uv)},
                  {2, 4, offsetof(EffectVertex, color), gl::Attribute::Type::UnitByte}}});
}

void EffectPass::Upload(const DrawList& list) {
  buffers_->SetVertices(std::as_bytes(std::span(list.effectVertices)));
}

void EffectPass::Draw(std::span<const EffectItem* const> items, const DrawList& list,
                      const PassSetup& setup) {
  indices_.clear();
  // Joins the items' ranges for a single draw call. Indices are copied unchanged, so they must
  // count from the start of the list's vertices.
  for (const EffectItem* item : items) {
    const auto first = list.effectIndices.begin() + item->range.firstIndex;
    indices_.insert(indices_.end(), first, first + item->range.indexCount);
  }
  buffers_->SetIndices(indices_);

  program_.Use();
  program_.Set("viewProjection", setup.ViewProjection(list));
  program_.Set("opacity", setup.opacity);
  // The first item's texture serves them all, so `items` must not be empty and must share one
  // texture.
  device_.TextureOf(items.front()->texture).Bind(0);
  device_.Apply({.depthTest = true, .scissor = setup.scissor});
  device_.Draw(*buffers_, {0, static_cast<std::uint32_t>(indices_.size())});
}

}  // namespace dorvent::engine
