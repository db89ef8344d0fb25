#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/async/workers.h"
#include "engine/text/font_face.h"

namespace dorvent::engine {
namespace {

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

/// For a glyph of a layout drawn at that scale: pictures are kept halved, fields whole.
int HalvingsOf(bool isPicture, const TextLayout& layout, float pixelsPerUnit) {
  return isPicture ? HalvingsFor(layout.size * pixelsPerUnit) : 0;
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

std::optional<IVec2> GlyphSheet::Place(IVec2 size, int maxHeight) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto fits = [&](const Shelf& shelf) {
    return shelf.height == height && shelf.used + size.x <= width_;
  };
  auto shelf = std::ranges::find_if(shelves_, fits);
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > maxHeight) return std::nullopt;
    // Grown by doubling, so that texel coordinates divide by it exactly: a new shelf is rare, and
    // makes the texture that holds the sheet again.
    if (top + height > height_) {
      height_ = std::max(height_, kShelfStep);
      while (height_ < top + height) {
        height_ *= 2;
      }
    }
    shelf = shelves_.insert(shelves_.end(), Shelf{.top = top, .height = height});
  }
  IVec2 texel(shelf->used, shelf->top);
  shelf->used += size.x;
  return texel;
}

void GlyphSheet::Put(const GlyphImage& image, IVec2 texel) {
  GlyphPatch& patch = patches_.emplace_back(GlyphPatch{.texel = texel, .size = image.size});
  const std::size_t count = static_cast<std::size_t>(image.size.x) * image.size.y;
  if (bytesPerTexel_ == 4) {
    patch.texels.resize(count * sizeof(std::uint32_t));
    std::memcpy(patch.texels.data(), image.pixels.data(), patch.texels.size());
    return;
  }
  patch.texels.resize(count);
  std::ranges::transform(
      image.pixels.begin(), image.pixels.begin() + count, patch.texels.begin(),
      [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
}

void GlyphSheet::Empty() {
  height_ = 0;
  shelves_.clear();
  patches_.clear();
}

GlyphAtlas::GlyphAtlas(int maxHeight) : maxHeight_(maxHeight) {}

std::vector<GlyphQuad> GlyphAtlas::Quads(Fonts& fonts, const TextLayout& layout,
                                         float pixelsPerUnit) {
  const int generation = generation_;
  std::vector<GlyphQuad> quads = CollectQuads(fonts, layout, pixelsPerUnit);
  if (generation != generation_) quads = CollectQuads(fonts, layout, pixelsPerUnit);
  return quads;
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
  DrawMissing(fonts, layout, pixelsPerUnit);
  std::vector<GlyphQuad> quads;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const bool isPicture = fonts.Face(glyph.id.font).colored();
    const int halvings = HalvingsOf(isPicture, layout, pixelsPerUnit);
    quads.push_back(place(Glyph(fonts, glyph.id, halvings, isPicture), glyph.origin, glyph.color));
    quads.back().isPicture = isPicture;
    quads.back().character = glyph.character;
    quads.back().codePoint = glyph.codePoint;
  }
  for (const TextRule& rule : layout.rules) {
    AppendStretched(place(Rule(), rule.from, rule.color), rule.length, quads);
  }
  return quads;
}

void GlyphAtlas::DrawMissing(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit) {
  struct Missing {
    std::pair<GlyphId, int> key;
    const FontFace* face = nullptr;
    RasterGlyph raster;
    GlyphImage image;
  };
  std::vector<Missing> missing;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    FontFace& face = fonts.Face(glyph.id.font);
    const std::pair key(glyph.id, HalvingsOf(face.colored(), layout, pixelsPerUnit));
    if (entries_.contains(key) || std::ranges::find(missing, key, &Missing::key) != missing.end()) {
      continue;
    }
    missing.push_back({key, &face, face.Rasterize(glyph.id.index)});
  }
  ForEachAtOnce(static_cast<int>(missing.size()), [&](int index) {
    Missing& glyph = missing[index];
    glyph.image = glyph.face->Finish(glyph.raster, glyph.key.second);
  });
  // In the order that they come, as one by one.
  for (const Missing& glyph : missing) {
    entries_.emplace(glyph.key, Store(glyph.image, glyph.face->colored() ? pictures_ : fields_));
  }
}

GlyphAtlas::Entry GlyphAtlas::Glyph(Fonts& fonts, GlyphId id, int halvings, bool isPicture) {
  const std::pair key(id, halvings);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry =
      Store(fonts.Face(id.font).Render(id.index, halvings), isPicture ? pictures_ : fields_);
  entries_.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Rule() {
  if (!rule_) rule_ = Store(DistanceField(RulePiece(), 0), fields_);
  return *rule_;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image, GlyphSheet& sheet) {
  std::optional<IVec2> texel = sheet.Place(image.size, maxHeight_);
  if (!texel) {
    StartAgain();
    texel = sheet.Place(image.size, maxHeight_);
  }
  sheet.Put(image, *texel);
  // A quad ends at the centres of its outermost texels, so that it never samples a neighbour.
  const Vec2 bottomLeft(0.5f, 0.5f - image.size.y);
  const Vec2 topRight(image.size.x - 0.5f, -0.5f);
  return {*texel, image.size, image.topLeft + bottomLeft / image.pixelsPerEm,
          image.topLeft + topRight / image.pixelsPerEm};
}

void GlyphAtlas::StartAgain() {
  // Both sheets, since quads of either may be drawn together with the new ones. What they hold
  // stays in their textures until new glyphs are drawn over it, and so do the patches not yet
  // uploaded.
  fields_.shelves_.clear();
  pictures_.shelves_.clear();
  entries_.clear();
  rule_.reset();
  ++generation_;
}

void GlyphAtlas::Forget() {
  StartAgain();
  fields_.Empty();
  pictures_.Empty();
}

}  // namespace dorvent::engine
