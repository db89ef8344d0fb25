/*
 * Icons are painted from distance functions rather than loaded. LayersOf lists an icon's coloured
 * figures from the bottom up, Shade blends them at one point, and DrawIcon does so for every
 * texel, sharing the rows out among parallel bands. The bands only read the layers and write
 * separate rows, so they need no lock. Glow has no figures and is computed straight from the
 * distance to the middle.
 */
#include "engine/ui/paint/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/async/workers.h"
#include "engine/ui/palette.h"

namespace dorvent::engine::ui {
namespace {

/// The distance outside a shape, on a sheet that runs from -1 to 1 with +Y up.
using Figure = std::function<float(Vec2)>;

constexpr int kBandRows = 8;

struct Layer {
  Figure figure;
  Color color;
};

// Projects the point onto the line and clamps the result to the ends. The ends must differ, as the
// division is by the squared length.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return glm::distance(
      point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

Figure Disc(Vec2 center, float radius) {
  return [=](Vec2 point) { return glm::distance(point, center) - radius; };
}

// The radius is half the line's thickness, and ends and joints come out round. The starting
// distance of 4 exceeds the sheet's diagonal of about 2.83, so a segment on the sheet always
// replaces it.
Figure Stroke(std::vector<Vec2> path, float radius) {
  return [=](Vec2 point) {
    float distance = 4;
    for (std::size_t i = 1; i < path.size(); ++i) {
      distance = std::min(distance, DistanceToSegment(point, path[i - 1], path[i]));
    }
    return distance - radius;
  };
}

/// Grown by `rounding`, which rounds its corners.
Figure Polygon(std::vector<Vec2> corners, float rounding) {
  // Repeating the first corner closes the outline, for the edge distance and the crossing test
  // alike.
  corners.push_back(corners.front());
  return [=, edge = Stroke(corners, 0)](Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const Vec2 a = corners[i - 1];
      const Vec2 b = corners[i];
      // Each edge crossed to the right of the point flips `inside`. Comparing both ends in the
      // same way counts a shared corner once and skips level edges, which would divide by zero
      // below.
      if ((a.y > point.y) == (b.y > point.y)) continue;
      if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    // Negative inside. Taking off the rounding moves the edge outwards, so a corner at 0.72 with a
    // rounding of 0.25 reaches 0.97: leave room for it within the sheet.
    return (inside ? -edge(point) : edge(point)) - rounding;
  };
}

// Corners alternate between the two radii, clockwise from a tip at the top; five tips give ten
// corners, 36 degrees apart.
Figure Star(Vec2 center, int tips, float outer, float inner, float rounding) {
  std::vector<Vec2> corners;
  for (int i = 0; i < tips * 2; ++i) {
    const float angle = kPi * i / tips;
    corners.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? inner : outer));
  }
  return Polygon(corners, rounding);
}

std::vector<Layer> LayersOf(Icon icon) {
  const std::vector<Vec2> pointer{{0, 0.72f}, {0.72f, -0.7f}, {-0.72f, -0.7f}};
  switch (icon) {
    case Icon::Coin:
      // The dark disc sits 0.1 lower than the gold one of the same size, so it shows as a rim
      // along the bottom.
      return {{Disc({0, -0.05f}, 0.93f), Color::Hex(0xd98a00)},
              {Disc({0, 0.05f}, 0.93f), kGold},
              {Disc({0, 0.05f}, 0.68f), Color::Hex(0xf29d0c)},
              {Disc({0, 0.02f}, 0.65f), kAmber},
              {Star({0, 0.02f}, 5, 0.38f, 0.16f, 0.04f), Color::Hex(0xfff3b8)}};
    case Icon::Video:
      return {{Polygon({{-0.72f, -0.48f}, {0.72f, -0.48f}, {0.72f, 0.48f}, {-0.72f, 0.48f}}, 0.25f),
               kWhite},
              {Polygon({{-0.22f, -0.33f}, {0.36f, 0}, {-0.22f, 0.33f}}, 0.06f), kInk}};
    case Icon::Play:
      return {{Polygon({{-0.45f, -0.66f}, {0.7f, 0}, {-0.45f, 0.66f}}, 0.2f)}};
    case Icon::Cross:
      return {{Stroke({{-0.62f, -0.62f}, {0.62f, 0.62f}}, 0.24f)},
              {Stroke({{-0.62f, 0.62f}, {0.62f, -0.62f}}, 0.24f)}};
    case Icon::Tick:
      return {{Stroke({{-0.7f, -0.02f}, {-0.22f, -0.52f}, {0.7f, 0.52f}}, 0.24f)}};
    case Icon::Plus:
      return {{Stroke({{-0.7f, 0}, {0.7f, 0}}, 0.24f)}, {Stroke({{0, -0.7f}, {0, 0.7f}}, 0.24f)}};
    case Icon::Arrow:
      return {{Polygon({{-0.8f, -0.2f},
                        {0.05f, -0.2f},
                        {0.05f, -0.66f},
                        {0.8f, 0},
                        {0.05f, 0.66f},
                        {0.05f, 0.2f},
                        {-0.8f, 0.2f}},
                       0.14f)}};
    case Icon::Chevron:
      return {{Stroke({{-0.3f, -0.68f}, {0.38f, 0}, {-0.3f, 0.68f}}, 0.24f)}};
    case Icon::Pointer:
      // The same triangle grown by 0.22 and then by 0.03 leaves a dark border 0.19 wide.
      return {{Polygon(pointer, 0.22f), kInk}, {Polygon(pointer, 0.03f), kWhite}};
    case Icon::Star:
      return {{Star({0, -0.07f}, 5, 0.86f, 0.4f, 0.13f)}};
    case Icon::Sparkle:
      return {{Star({}, 4, 0.92f, 0.22f, 0.04f)}};
    case Icon::Glow:
      break;
  }
  return {};
}

// Needs at least one layer, since the first gives the colour of clear texels.
Color Shade(const std::vector<Layer>& layers, Vec2 point, float texel) {
  // Clear texels keep the colour of the edge, so that filtering brings no dark fringe.
  Color result = layers.front().color.WithAlpha(0);
  for (const Layer& layer : layers) {
    // Coverage is 0.5 on the edge, 1 from half a texel inside and 0 from half a texel outside,
    // which smooths the edge over one texel.
    const float coverage = Clamp01(0.5f - layer.figure(point) / texel);
    if (coverage == 0) continue;
    // Over a clear texel the weight is coverage / coverage, so the layer's colour is taken whole;
    // over an opaque one it is the coverage itself. Having skipped zero coverage, this never
    // divides by zero.
    const float alpha = Lerp(result.a, 1.0f, coverage);
    result = Lerp(result, layer.color, coverage / alpha).WithAlpha(alpha);
  }
  return result;
}

Color Glow(Vec2 point) {
  return kWhite.WithAlpha(glm::smoothstep(0.0f, 1.0f, 1 - glm::length(point)));
}

}  // namespace

Bitmap DrawIcon(Icon icon) {
  const int side = icon == Icon::Coin ? 256 : 128;
  const float texel = 2.0f / side;
  const std::vector<Layer> layers = LayersOf(icon);
  Bitmap bitmap{side, side};
  bitmap.pixels.resize(static_cast<std::size_t>(side) * side);
  // Painted when a screen first shows it, so in bands of rows, several at once.
  const int bands = (side + kBandRows - 1) / kBandRows;
  ForEachAtOnce(bands, [&](int band) {
    for (int row = band * kBandRows; row < std::min(side, (band + 1) * kBandRows); ++row) {
      for (int column = 0; column < side; ++column) {
        // Samples the middle of each texel, with row 0 at the top: for a side of 128 its y is 1 -
        // 1/128.
        const Vec2 point((column + 0.5f) * texel - 1, 1 - (row + 0.5f) * texel);
        const Color color = icon == Icon::Glow ? Glow(point) : Shade(layers, point, texel);
        bitmap.pixels[static_cast<std::size_t>(row) * side + column] = color.Packed();
      }
    }
  });
  return bitmap;
}

}  // namespace dorvent::engine::ui
