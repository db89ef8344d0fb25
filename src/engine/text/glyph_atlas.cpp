#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/font_face.h"

namespace dorvent::engine {
namespace {

constexpr int kFirstHeight = 256;
/// Shelf heights are multiples of this, so that glyphs of about one height share a shelf.
constexpr int kShelfStep = 16;
constexpr float kPicturePixelsPerEm = 109;
constexpr int kMaxHalvings = 3;

/// Linear filtering shrinks a picture well down to a little over half its size.
int HalvingsFor(float pixelsPerEm) {
  constexpr float kLeastScale = 0.55f;
  int halvings = 0;
  while (halvings < kMaxHalvings &&
         pixelsPerEm < kLeastScale * kPicturePixelsPerEm / (1 << halvings)) {
    ++halvings;
  }
  return halvings;
}

/// A short piece of a strike-through, centred on the origin.
RasterGlyph RulePiece() {
  const IVec2 size(32, 14);
  constexpr float kPixelsPerEm = 128;
  return {size, std::vector<std::uint8_t>(size.x * size.y, 255),
          Vec2(-size.x, size.y) / (2 * kPixelsPerEm), kPixelsPerEm};
}

/// Stretches the middle of a quad to `length`, keeping its two ends as they are.
void AppendStretched(const GlyphQuad& quad, float length, std::vector<GlyphQuad>& quads) {
  const float middle = (quad.min.x + quad.max.x) / 2;
  const float middleTexel = (quad.texelTopLeft.x + quad.texelBottomRight.x) / 2;
  const float edges[] = {quad.min.x, middle, middle + length, quad.max.x + length};
  const float texels[] = {quad.texelTopLeft.x, middleTexel, middleTexel, quad.texelBottomRight.x};
  for (int i = 0; i < 3; ++i) {
    GlyphQuad& piece = quads.emplace_back(quad);
    piece.min.x = edges[i];
    piece.max.x = edges[i + 1];
    piece.texelTopLeft.x = texels[i];
    piece.texelBottomRight.x = texels[i + 1];
  }
}

}  // namespace

GlyphAtlas::GlyphAtlas(int maxHeight) : maxHeight_(maxHeight) {
  bitmap_.width = kWidth;
  bitmap_.height = std::min(kFirstHeight, maxHeight);
  bitmap_.pixels.resize(bitmap_.width * bitmap_.height);
  bitmap_.mipmapped = false;
}

std::vector<GlyphQuad> GlyphAtlas::Quads(Fonts& fonts, const TextLayout& layout,
                                         float pixelsPerUnit) {
  const int generation = generation_;
  std::vector<GlyphQuad> quads = CollectQuads(fonts, layout, pixelsPerUnit);
  if (generation != generation_) quads = CollectQuads(fonts, layout, pixelsPerUnit);
  return quads;
}

GlyphAtlas::Rows GlyphAtlas::RowsChangedSince(std::uint32_t revision) const {
  Rows rows;
  for (const Shelf& shelf : shelves_) {
    if (shelf.revision <= revision) continue;
    if (rows.count == 0) rows.first = shelf.top;
    rows.count = shelf.top + shelf.height - rows.first;
  }
  return rows;
}

std::vector<GlyphQuad> GlyphAtlas::CollectQuads(Fonts& fonts, const TextLayout& layout,
                                                float pixelsPerUnit) {
  const auto place = [&](const Entry& entry, Vec2 origin, std::optional<Color> color) {
    return GlyphQuad{.min = origin + entry.min * layout.size,
                     .max = origin + entry.max * layout.size,
                     .texelTopLeft = Vec2(entry.texel) + 0.5f,
                     .texelBottomRight = Vec2(entry.texel + entry.texelSize) - 0.5f,
                     .color = color};
  };
  std::vector<GlyphQuad> quads;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const bool isPicture = fonts.Face(glyph.id.font).colored();
    const int halvings = isPicture ? HalvingsFor(layout.size * pixelsPerUnit) : 0;
    quads.push_back(place(Glyph(fonts, glyph.id, halvings), glyph.origin, glyph.color));
    quads.back().isPicture = isPicture;
    quads.back().character = glyph.character;
    quads.back().codePoint = glyph.codePoint;
  }
  for (const TextRule& rule : layout.rules) {
    AppendStretched(place(Rule(), rule.from, rule.color), rule.length, quads);
  }
  return quads;
}

GlyphAtlas::Entry GlyphAtlas::Glyph(Fonts& fonts, GlyphId id, int halvings) {
  const std::pair key(id, halvings);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry = Store(fonts.Face(id.font).Render(id.index, halvings));
  entries_.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Rule() {
  if (!rule_) rule_ = Store(DistanceField(RulePiece(), 0));
  return *rule_;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image) {
  Shelf& shelf = ShelfFor(image.size);
  const IVec2 texel(shelf.used, shelf.top);
  shelf.used += image.size.x;
  shelf.revision = ++bitmap_.revision;
  for (int y = 0; y < image.size.y; ++y) {
    std::copy_n(&image.pixels[y * image.size.x], image.size.x,
                &bitmap_.pixels[(texel.y + y) * kWidth + texel.x]);
  }
  // A quad ends at the centres of its outermost texels, so that it never samples a neighbour.
  const Vec2 bottomLeft(0.5f, 0.5f - image.size.y);
  const Vec2 topRight(image.size.x - 0.5f, -0.5f);
  return {texel, image.size, image.topLeft + bottomLeft / image.pixelsPerEm,
          image.topLeft + topRight / image.pixelsPerEm};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(IVec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + size.x <= kWidth) return shelf;
  }
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > maxHeight_) {
    shelves_.clear();
    entries_.clear();
    rule_.reset();
    ++generation_;
    top = 0;
  }
  while (bitmap_.height < top + height) {
    bitmap_.height *= 2;
  }
  bitmap_.pixels.resize(kWidth * bitmap_.height);
  return shelves_.emplace_back(Shelf{.top = top, .height = height});
}

}  // namespace dorvent::engine
