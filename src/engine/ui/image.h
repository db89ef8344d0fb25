#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

/// A corner radius that makes a circle or a pill at any size.
inline constexpr float kRound = 100000;

struct ImageLook {
  enum class Shape { None, Box, Ring, Rays };

  /// Which part `fillAmount` keeps.
  enum class Fill {
    Whole,
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise,      ///< From the top.
    Anticlockwise,  ///< From the top.
    Growing,        ///< From the left, with both ends still rounded.
  };

  /// Shown instead of the shape, times the colour.
  Sprite sprite;
  bool keepAspect = true;
  bool silhouette = false;  ///< The sprite's outline, filled with the plain colour.

  Shape shape = Shape::Box;
  Vec4 radii;                        ///< Top left, top right, bottom right, bottom left.
  std::optional<Color> bottomColor;  ///< Makes a gradient; its alpha is multiplied by the colour's.
  float outlineWidth = 0;            ///< Along the inside of the edge.
  Color outlineColor;                ///< Fades with the colour's alpha.
  float lip = 0;                     ///< The height of a darker band along the bottom.
  float shine = 0;                   ///< The opacity of a highlight along the top.
  float thickness = 0;               ///< Of a ring; above 0 it also makes a box a hollow frame.
  int rayCount = 14;

  Fill fill = Fill::Whole;
  float fillAmount = 1;
};

/// A rounded box, a ring, rays or a picture.
class Image final : public Graphic, public ImageLook {
 public:
  void SetRadius(float radius) { radii = Vec4(radius); }

  void Draw(Sketch& sketch, const Area& area) const override;
  float Cover() const override;
  void CopyLookTo(Object& copy) const override;

 private:
  void DrawWhole(Sketch& sketch, const Area& area) const;
  void DrawBox(Sketch& sketch, const Area& area) const;
  void DrawSector(Sketch& sketch, const Area& area, float sweep) const;
};

}  // namespace dorvent::engine::ui
