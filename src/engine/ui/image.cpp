/*
 * Settles how much of an image shows, then what it is. Draw picks the route: whole, clipped, cut
 * into sector slices, or laid out anew in a smaller area. These end in DrawWhole, except a ring's
 * sector, which is simply a shorter arc. DrawWhole puts a sprite before the shape, and DrawBox
 * paints its parts from back to front.
 */
#include "engine/ui/image.h"

#include "engine/ui/paint/pictures.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/paint/sketch.h"

namespace dorvent::engine::ui {
namespace {

/// Darker and richer, and cool rather than dull where the colour is near white.
Color LipOf(Color face) {
  // Between 0 and 1 the power lowers the middle and leaves the ends: 0.5 becomes 0.41 while 1
  // stays. Below 0 it would give NaN, hence the max.
  const auto deepen = [](float channel) { return std::pow(std::max(channel, 0.0f), 1.3f); };
  const float whiteness = std::min({face.r, face.g, face.b});
  const Color shade = Lerp(Color{0.8f, 0.78f, 0.82f}, Color{0.76f, 0.81f, 0.91f}, whiteness);
  return Color{deepen(face.r), deepen(face.g), deepen(face.b), face.a} * shade;
}

Area FilledPart(const Area& area, ImageLook::Fill fill, float amount) {
  switch (fill) {
    case ImageLook::Fill::FromRight:
      return {area.At({1 - amount, 0}), area.max};
    case ImageLook::Fill::FromBottom:
      return {area.min, area.At({1, amount})};
    case ImageLook::Fill::FromTop:
      return {area.At({0, 1 - amount}), area.max};
    // Serves FromLeft and Growing, which both start at the left edge.
    default:
      return {area.min, area.At({amount, 1})};
  }
}

float ShorterSide(const Area& area) {
  return std::min(area.size().x, area.size().y);
}

}  // namespace

void Image::Draw(Sketch& sketch, const Area& area) const {
  const float amount = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
  if (amount == 0 || area.empty() || (!sprite && shape == Shape::None)) return;
  if (amount == 1) {
    DrawWhole(sketch, area);
  } else if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    DrawSector(sketch, area, (fill == Fill::Clockwise ? 360 : -360) * amount);
  } else if (fill == Fill::Growing) {
    // While it is shorter than it is tall it swells as a dot, and so stays inside a round track.
    Area part = FilledPart(area, fill, amount);
    // A track of 200 by 20 filled to 0.05 gives a part of 10 by 20, drawn as a dot of 10 by 10.
    // From a width of 20 on, the part has its full height.
    if (radii.x > 0) part = Area::Around(part.center(), {part.size().x, ShorterSide(part)});
    DrawWhole(sketch, part);
  } else {
    sketch.PushClip(RoundedBox{FilledPart(area, fill, amount)}.Polygon(sketch.pixel()));
    DrawWhole(sketch, area);
    sketch.PopClip();
  }
}

float Image::Cover() const {
  if (sprite || shape != Shape::Box || thickness > 0 || fill != Fill::Whole) return 0;
  // The bottom's alpha is a product, as in DrawBox, which makes it the fainter end: 0.8 times 0.5
  // covers 0.4.
  return color.a * bottomColor.value_or(kWhite).a;
}

void Image::CopyLookTo(Object& copy) const {
  AddCopy<Image, ImageLook>(copy, *this);
}

void Image::DrawWhole(Sketch& sketch, const Area& area) const {
  if (sprite) {
    DrawSprite(sketch, sprite, area, color, {keepAspect, silhouette});
  } else if (shape == Shape::Ring) {
    FillArc(sketch, area.center(), ShorterSide(area) / 2, thickness, 360, color);
  } else if (shape == Shape::Rays) {
    FillRays(sketch, area.center(), ShorterSide(area) / 2, rayCount, color);
  } else if (thickness > 0) {
    StrokeBox(sketch, {area, radii}, -thickness, color);
  } else {
    DrawBox(sketch, area);
  }
}

void Image::DrawBox(Sketch& sketch, const Area& area) const {
  // The inside stops under the outline, or its colour would fringe the outer edge.
  const float inset = outlineWidth / 2;
  RoundedBox face{area.Inset(inset), glm::max(radii - inset, Vec4(0))};
  const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
  if (lip > 0) {
    // Painted before the face, which is then raised by `lip` so that the band stays in view below
    // it.
    FillLip(sketch, face, lip, LipOf(bottom));
    face.area.min.y += lip;
  }
  FillBox(sketch, face, color, bottom);
  if (shine > 0) {
    // A face 100 tall leaves 7 above the gloss and 11.9 at each side; from 200 up the gap stays at
    // 14.
    const float gap = std::min(face.area.size().y * 0.07f, 14.0f);
    Area gloss = Margins(gap * 1.7f, gap).Inside(face.area);
    gloss.min.y = face.area.At({0, 0.55f}).y;
    const Color light = kWhite.WithAlpha(shine * color.a);
    FillBox(sketch, {gloss, glm::max(radii - gap, Vec4(0))}, light,
            light.WithAlpha(light.a * 0.6f));
  }
  StrokeBox(sketch, {area, radii}, -outlineWidth, outlineColor.WithAlpha(outlineColor.a * color.a));
}

void Image::DrawSector(Sketch& sketch, const Area& area, float sweep) const {
  if (shape == Shape::Ring && !sprite) {
    FillArc(sketch, area.center(), ShorterSide(area) / 2, thickness, sweep, color);
    return;
  }
  // A clip must be convex, so the sector is drawn in slices of at most a quarter turn.
  const int slices = CeilToInt(std::abs(sweep) / 90);
  const auto rim = [&](int slice) {
    const float angle = glm::radians(sweep) * slice / slices;
    // The rim is a whole diagonal away. Over a quarter turn the slice's straight far side comes as
    // near as 0.71 of that, still beyond the corners at 0.5, so none is cut off.
    return area.center() + Vec2(std::sin(angle), std::cos(angle)) * glm::length(area.size());
  };
  for (int slice = 0; slice < slices; ++slice) {
    sketch.PushClip(std::array{area.center(), rim(slice), rim(slice + 1)});
    DrawWhole(sketch, area);
    sketch.PopClip();
  }
}

}  // namespace dorvent::engine::ui
