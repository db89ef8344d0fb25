/*
 * Turns a line of points into a textured strip, two vertices to a point, and adds it to a draw
 * list as one effect. Points without a direction of their own are turned to face the viewer. The
 * strip's textures can be painted here as well, from a function or a gradient.
 */
#include "engine/render/ribbon.h"

#include "engine/render/draw_list.h"

namespace dorvent::engine {
namespace {

constexpr int kTextureSize = 64;

Vec3 FacingAcross(const DrawList& list, std::span<const RibbonPoint> points, std::size_t index) {
  // The direction runs from the previous point to the next; at either end the point itself stands
  // in for the missing neighbour.
  const Vec3 before = points[index > 0 ? index - 1 : 0].position;
  const Vec3 after = points[std::min(index + 1, points.size() - 1)].position;
  // Orthographic sight lines are parallel, so the view's forward serves every point.
  const Vec3 sight = list.viewpoint.orthographicHeight > 0
                         ? list.forward
                         : points[index].position - list.viewpoint.position;
  return Normalized(glm::cross(after - before, sight));
}

}  // namespace

void AddRibbon(DrawList& list, const RibbonStyle& style, std::span<const RibbonPoint> points,
               float scale, int order) {
  if (points.size() < 2 || scale <= 0) return;
  std::vector<EffectVertex> pairs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    const float taper = style.widthAlong.empty() ? 1 : style.widthAlong.Evaluate(point.along);
    const Vec3 across = point.across != Vec3() ? point.across : FacingAcross(list, points, i);
    const Vec3 half = across * (style.width * taper * scale * 0.5f);
    // With a texture length of 2 and a scale of 1, a distance of 5 gives 2.5 repeats; without a
    // length, `along` is used directly.
    const float u =
        style.textureLength > 0 ? point.distance / (style.textureLength * scale) : point.along;
    const std::uint32_t color = EffectColor(style.colorAlong.Evaluate(point.along), style.blend);
    // Half a texel in, or a repeating texture would bleed from one edge to the other.
    const float inset = style.texture ? 0.5f / static_cast<float>(style.texture->height) : 0;
    pairs.push_back({point.position + half, {u, inset}, color});
    pairs.push_back({point.position - half, {u, 1 - inset}, color});
  }
  // The whole ribbon is placed by its first point, which the early return guarantees to exist.
  list.BeginEffect(style.texture, points.front().position, order);
  list.AddStrip(pairs);
}

std::shared_ptr<const Bitmap> PaintRibbon(const std::function<Color(Vec2)>& colorAt) {
  auto bitmap = std::make_shared<Bitmap>(
      Bitmap{.width = kTextureSize, .height = kTextureSize, .repeats = true, .mipmapped = false});
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      // Across, the last row reaches exactly 1 (63 / 63). Along, the last column stops at 63 / 64,
      // since 1 would repeat column 0 at the seam.
      bitmap->pixels.push_back(colorAt(Vec2(x, y) / Vec2(kTextureSize, kTextureSize - 1)).Packed());
    }
  }
  return bitmap;
}

std::shared_ptr<const Bitmap> PaintRibbon(const Gradient& across) {
  return PaintRibbon([&](Vec2 point) { return across.Evaluate(point.y); });
}

}  // namespace dorvent::engine
