#include "engine/math/color.h"

#include <charconv>
#include <cmath>

#include "engine/math/math.h"

namespace dorvent::engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

Color Color::Unpack(std::uint32_t packed) {
  const auto channel = [packed](int shift) { return ((packed >> shift) & 255) / 255.0f; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

std::uint32_t Color::Packed() const {
  const auto byte = [](float value) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(value) * 255));
  };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace dorvent::engine
