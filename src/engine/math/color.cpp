/*
 * Converts colours to and from hex text, packed integers and hue, saturation and value. Packed and
 * Unpack both keep red in the lowest byte, and ToHsv and FromHsv share a hue circle of six sectors
 * scaled to one turn.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/math/math.h"

namespace dorvent::engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so anything short of the end is
  // refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

Color Color::Unpack(std::uint32_t packed) {
  const auto channel = [packed](int shift) { return ((packed >> shift) & 255) / 255.0f; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

std::uint32_t Color::Packed() const {
  const auto byte = [](float value) {
    // Clamping keeps a channel from spilling into its neighbour's byte; 0.5 gives 127.5, rounded
    // to 128.
    return static_cast<std::uint32_t>(std::lround(Clamp01(value) * 255));
  };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

Hsv ToHsv(Color color) {
  const float high = std::max({color.r, color.g, color.b});
  const float low = std::min({color.r, color.g, color.b});
  const float range = high - low;
  Hsv hsv{.h = 0, .s = high > 0 ? range / high : 0, .v = high};
  // Greys have no hue; this also avoids dividing by zero.
  if (range <= 0) return hsv;
  if (high == color.r) {
    hsv.h = (color.g - color.b) / range;
  } else if (high == color.g) {
    hsv.h = 2 + (color.b - color.r) / range;
  } else {
    hsv.h = 4 + (color.r - color.g) / range;
  }
  // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
  // 0.917.
  hsv.h = Repeat(hsv.h / 6, 1);
  return hsv;
}

Color FromHsv(Hsv hsv, float alpha) {
  const float sector = Repeat(hsv.h, 1) * 6;
  const auto whole = static_cast<int>(std::floor(sector));
  const float within = sector - static_cast<float>(whole);
  const float v = hsv.v;
  const float p = v * (1 - hsv.s);
  const float q = v * (1 - hsv.s * within);
  // Across a sector q falls from v to p while t rises from p to v. Hue 0.5 is sector 3 with q = v;
  // at full saturation that is cyan.
  const float t = v * (1 - hsv.s * (1 - within));
  switch (whole % 6) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

}  // namespace dorvent::engine
