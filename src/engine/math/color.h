#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/namespace.h"

namespace dorvent::engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  /// From "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
  /// The inverse of Packed.
  static Color Unpack(std::uint32_t packed);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Four bytes that lie in memory as R, G, B, A.
  std::uint32_t Packed() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

/// Hue, saturation and value, each from 0 to 1 for a colour in range.
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
};

Hsv ToHsv(Color color);
/// Nothing is clamped: a value above 1 gives channels above 1, for a glow. The hue wraps.
Color FromHsv(Hsv hsv, float alpha = 1);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace dorvent::engine
