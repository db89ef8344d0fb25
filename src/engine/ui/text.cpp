/*
 * Draws and measures a label from shaped glyph quads. Draw and TextArea share one stored layout
 * through LayoutIn, while PreferredSize lays the text out on its own and leaves that store alone.
 * Drawing goes back to front: the dropped shadow, the outline, then the letters and pictures.
 */
#include "engine/ui/text.h"

#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/paint/pictures.h"
#include "engine/ui/paint/sketch.h"

namespace dorvent::engine::ui {
namespace {

/// The one character of kCoin.
constexpr char32_t kCoinCodePoint = U'\U0001FA99';

}  // namespace

Area Text::TextArea() const {
  const Area area = rect().area();
  const TextLayout& layout = LayoutIn(area.size());
  return {area.min + layout.min, area.min + layout.max};
}

Vec2 Text::PreferredSize() const {
  TextFormat natural = format;
  natural.shrinkToFit = false;
  return LayOutText(Shared<Fonts>(), text(), natural, {format.wrap ? rect().size().x : 0, 0})
      .extent();
}

void Text::Draw(Sketch& sketch, const Area& area) const {
  if (text().empty()) return;
  const TextLayout& layout = LayoutIn(area.size());
  const auto quads = Shared<GlyphAtlas>().Quads(Shared<Fonts>(), layout, 1 / sketch.pixel());
  const float fieldPerEm = 1 / (2 * kGlyphFieldReach);
  // Screen pixels per unit of the glyph field: pixels per em, divided by field units per em.
  const float sharpness = layout.size / sketch.pixel() / fieldPerEm;
  const auto draw = [&](const GlyphQuad& quad, Vec2 shift, Color tint, QuadShading shading) {
    const Vec2 origin = area.min + shift;
    DrawGlyph(sketch, quad, {origin + quad.min, origin + quad.max}, tint, shading);
  };

  // Where the text is tiny the outline is held back, so that it stays within the glyph's field.
  const float outlineEdge = std::max(0.5f - outline * fieldPerEm, std::min(0.6f / sharpness, 0.5f));
  const auto drawOutlines = [&](float drop) {
    // The label's alpha counts twice, so the outline fades faster than the letters: at alpha 0.5
    // it keeps a quarter of its own.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
    for (const GlyphQuad& quad : quads) {
      if (!quad.isPicture) draw(quad, {0, -drop * layout.size}, ink, {outlineEdge, sharpness});
    }
  };
  if (shadow > 0) drawOutlines(shadow);
  if (outline > 0) drawOutlines(0);

  for (const GlyphQuad& quad : quads) {
    if (!quad.isPicture) {
      const Color face = quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
      draw(quad, {}, face, {0.5f, sharpness});
    } else if (quad.codePoint == kCoinCodePoint) {
      // The coin is centred on its quad, but its size comes from the font size alone.
      const Vec2 center = area.min + (quad.min + quad.max) / 2.0f;
      DrawSprite(sketch, Icon::Coin, Area::Around(center, Vec2(layout.size * 1.12f)),
                 kWhite.WithAlpha(color.a));
    } else {
      draw(quad, {}, kWhite.WithAlpha(color.a), {});
    }
  }
}

void Text::CopyLookTo(Object& copy) const {
  AddCopy<Text, TextLook>(copy, *this).words = text();
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
  // Words with a source may change inside text(), so the text itself is compared and not just a
  // flag. The returned reference holds until a call with another text, format or box replaces the
  // layout.
  if (!typeset_ || typeset_->text != text() || typeset_->format != format || typeset_->box != box) {
    typeset_ = {text(), format, box, LayOutText(Shared<Fonts>(), text(), format, box)};
  }
  return typeset_->layout;
}

}  // namespace dorvent::engine::ui
