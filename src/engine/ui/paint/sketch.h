#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/area.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

/// What a batch of triangles is shaded with. Each kind but the glyphs' two has a shader of its own,
/// so that a screen-filling shape does not pay for a texture lookup.
struct Paint {
  /// Glyphs are the glyph atlas's distance fields, GlyphPictures its emoji.
  enum class Kind { Flat, Glyphs, GlyphPictures, Picture };

  Kind kind = Kind::Flat;
  Sprite picture;

  bool operator==(const Paint&) const = default;
};

struct SketchVertex {
  Vec4 position;  ///< In clip space.
  /// Texture coordinates (texels for glyphs), then `edge` and `sharpness` of a QuadShading.
  Vec4 texture;
  Vec4 color;
};

/// How a quad turns its texels into colour.
struct QuadShading {
  /// The alpha at which a distance field ends, or one of the two constants.
  float edge = kTinted;
  float sharpness = 0;  ///< Coverage gained for each unit of the field's alpha.

  static constexpr float kTinted = -1;      ///< The texel times the colour.
  static constexpr float kSilhouette = -2;  ///< The colour, with the texel's alpha.
};

/// Clipped triangles in few batches, made without any GL. A shape joins an earlier batch of the
/// same paint whenever nothing drawn since overlaps it.
class Sketch final {
 public:
  struct Batch {
    Paint paint;
    std::vector<std::uint32_t> indices;
    std::vector<Area> covered;
  };
  struct Point {
    Vec2 position;
    Color color;
    Vec4 texture;
  };

  explicit Sketch(Vec2 viewportPixels) : viewport_(viewportPixels) {}

  /// Sets the space of everything that follows.
  void SetTransform(const Mat4& localToClip);
  const Mat4& transform() const { return transform_; }
  /// The width of a pixel in local units.
  float pixel() const { return pixel_; }
  bool IsInView(const Area& area) const;

  /// Multiplies the alpha of everything that follows, and may drain its colour.
  void SetTone(float alpha, bool greyed);

  /// Confines what follows to a convex polygon, until the matching PopClip.
  void PushClip(std::span<const Vec2> polygon);
  void PopClip();

  void AddTriangles(const Paint& paint, std::span<const Point> points,
                    std::span<const std::uint32_t> indices);
  /// `texels.min` lands on `area.min`.
  void AddQuad(const Paint& paint, const Area& area, const Area& texels, Color color,
               QuadShading shading = {});

  const std::vector<SketchVertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  Vec4 ToClip(Vec2 point) const;
  Vec4 Toned(Color color) const;
  Batch& BatchFor(const Paint& paint, const Area& covered);
  void AddClippedPolygon(std::span<const Vec3> planes, Batch& batch);

  Vec2 viewport_;
  Mat4 transform_;
  float pixel_ = 1;
  float alpha_ = 1;
  bool greyed_ = false;
  std::vector<Vec3> planes_;  ///< Inside is where dot(plane, (x, y, w)) is not negative.
  std::vector<std::size_t> clipStarts_;
  std::vector<SketchVertex> vertices_;
  std::vector<Batch> batches_;
  // Kept between triangles, so that clipping does not allocate.
  std::vector<SketchVertex> polygon_;
  std::vector<SketchVertex> kept_;
};

}  // namespace dorvent::engine::ui
