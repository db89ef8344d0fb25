/*
 * Canvases add their quads to one pending sketch, and Flush uploads it whole and draws it batch by
 * batch. SketchFor flushes by itself only when the depth test changes, so the caller must flush
 * after the last canvas. Glyph quads refer to sheets of the shared atlas, whose textures are
 * brought up to date during the flush, before anything is drawn.
 */
#include "engine/ui/paint/painter.h"

#include <cstddef>

#include "engine/render/render_texture.h"
#include "engine/scene/shared.h"

namespace dorvent::engine::ui {
namespace {

// Positions arrive in clip space. Glyph lookups arrive in texels and textureScale brings them to
// the range 0 to 1. The colour is premultiplied here, so the fragment shader's results are
// premultiplied too.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 textureIn;
layout(location = 2) in vec4 colorIn;
uniform vec2 textureScale;
out vec4 lookup;
out vec4 color;
void main() {
  gl_Position = position;
  lookup = vec4(textureIn.xy * textureScale, textureIn.zw);
  color = vec4(colorIn.rgb * colorIn.a, colorIn.a);
})";

// Flat colour, glyphs and pictures, each of which would otherwise be a program of its own, and a
// software renderer keeps most of a megabyte for every program. lookup.z and lookup.w are the edge
// and the sharpness of a QuadShading. Pictures are premultiplied; the emoji among the glyphs have
// straight alpha.
constexpr std::string_view kFragmentShader = R"(
uniform bool plain;  // Flat colour, without a texture.
uniform sampler2D picture;
uniform bool premultiplied;
in vec4 lookup;
in vec4 color;
out vec4 result;
void main() {
  if (plain) {
    result = color;
    return;
  }
  vec4 texel = texture(picture, lookup.xy);
  if (premultiplied) {
    result = color * (lookup.z < -1.5 ? texel.aaaa : texel);
  } else {
    float field = clamp((texel.a - lookup.z) * lookup.w + 0.5, 0.0, 1.0);
    vec3 tint = lookup.z < -1.5 ? vec3(1.0) : texel.rgb;
    result = color * vec4(tint, 1.0) * (lookup.z < -0.5 ? texel.a : field);
  }
})";

}  // namespace

// The first number of each attribute is its location in the vertex shader, so the two must change
// together.
Painter::Painter(gl::Device&)
    : program_(kVertexShader, kFragmentShader),
      buffers_({sizeof(SketchVertex),
                {{0, 4, offsetof(SketchVertex, position)},
                 {1, 4, offsetof(SketchVertex, texture)},
                 {2, 4, offsetof(SketchVertex, color)}}}) {
  // The glyphs' only texels were in the textures of the context before this one, if there was one.
  Shared<GlyphAtlas>().Forget();
}

// The flush comes before the new depth test is stored because it draws with the stored one. The
// reference is good only until the next flush, and the viewport's size is read only when a sketch
// is begun.
Sketch& Painter::SketchFor(DrawContext& context, bool depthTest) {
  if (depthTest != depthTest_) Flush(context);
  depthTest_ = depthTest;
  if (!sketch_) sketch_.emplace(context.viewport.size);
  return *sketch_;
}

void Painter::Flush(DrawContext& context) {
  // Taking the sketch out first leaves the painter ready for a new one, even on the early return.
  const std::optional<Sketch> sketch = std::exchange(sketch_, std::nullopt);
  if (!sketch || sketch->batches().empty()) return;

  // Textures come first, because making one can draw models with other state.
  std::vector<const gl::Texture*> textures;
  std::vector<std::uint32_t> indices;
  for (const Sketch::Batch& batch : sketch->batches()) {
    // One entry for each batch, null for flat colour, so that the drawing loop can use the same
    // index for both.
    textures.push_back(TextureFor(context, batch.paint));
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  }
  buffers_.SetVertices(std::as_bytes(std::span(sketch->vertices())));
  buffers_.SetIndices(indices);
  context.device.Apply({.depthTest = depthTest_});

  Submesh range;
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const Sketch::Batch& batch = sketch->batches()[i];
    Use(batch.paint.kind);
    if (textures[i]) textures[i]->Bind(0);
    // Each range starts where the last one ended: batches of 6 and 12 indices start at 0 and 6, in
    // the order in which they were joined above.
    range = {range.firstIndex + range.indexCount, static_cast<std::uint32_t>(batch.indices.size())};
    context.device.Draw(buffers_, range);
  }
}

void Painter::Use(Paint::Kind kind) {
  program_.Use();
  program_.Set("plain", kind == Paint::Kind::Flat ? 1 : 0);
  if (kind == Paint::Kind::Glyphs || kind == Paint::Kind::GlyphPictures) {
    const SheetTexture& sheet = kind == Paint::Kind::Glyphs ? glyphFields_ : glyphPictures_;
    const int width =
        kind == Paint::Kind::Glyphs ? GlyphAtlas::kFieldWidth : GlyphAtlas::kPictureWidth;
    program_.Set("premultiplied", 0);
    // The height is read at drawing time. Quads hold texels, so they stay right even if the sheet
    // grew after they were added.
    program_.Set("textureScale", 1.0f / Vec2(width, sheet.height));
  } else if (kind != Paint::Kind::Flat) {
    // Flat colour sets neither uniform, as the shader returns before it reads them.
    program_.Set("premultiplied", 1);
    program_.Set("textureScale", Vec2(1));
  }
}

// A picture must be a render texture or a bitmap by now, since std::get throws on any other
// source. DrawSprite turns icons and models into these beforehand.
const gl::Texture* Painter::TextureFor(DrawContext& context, const Paint& paint) {
  if (paint.kind == Paint::Kind::Flat) return nullptr;
  if (paint.kind == Paint::Kind::Glyphs) {
    return &Refreshed(glyphFields_, Shared<GlyphAtlas>().fields());
  }
  if (paint.kind == Paint::Kind::GlyphPictures) {
    return &Refreshed(glyphPictures_, Shared<GlyphAtlas>().pictures());
  }
  const Sprite::Source& source = paint.picture.source();
  if (const auto* drawn = std::get_if<RenderTexturePtr>(&source)) return &context.TextureOf(*drawn);
  return &context.device.TextureOf(std::get<std::shared_ptr<const Bitmap>>(source));
}

const gl::Texture& Painter::Refreshed(SheetTexture& uploaded, GlyphSheet& sheet) {
  const int width = sheet.width();
  // Stores the new height while keeping the old one, so that the resize is told both sizes. It
  // comes before the patches, which may lie in the added rows.
  if (const int height = std::exchange(uploaded.height, sheet.height()); height != sheet.height()) {
    uploaded.texture.ResizeTexels({width, sheet.height()}, sheet.bytesPerTexel(), {width, height});
  }
  for (const GlyphPatch& patch : sheet.TakePatches()) {
    uploaded.texture.UploadTexels(patch.texel, patch.size, sheet.bytesPerTexel(),
                                  patch.texels.data());
  }
  return uploaded.texture;
}

}  // namespace dorvent::engine::ui
