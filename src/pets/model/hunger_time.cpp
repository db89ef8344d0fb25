/*
 * Turns a moment into a signed decimal number and back. The low 62 bits carry the ticks and the
 * top bit marks them as UTC; both directions share the same two masks, so they must change
 * together.
 */
#include "pets/model/hunger_time.h"

#include <charconv>
#include <cstdint>

#include "engine/scene/device.h"

namespace dorvent::pets::HungerTime {
namespace {

constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

}  // namespace

std::string ToText(DateTime localTime) {
  const auto ticks = static_cast<std::uint64_t>(localTime.utcTicks()) & kTicksMask;
  return std::to_string(static_cast<std::int64_t>(ticks | kLocalFlag));
}

std::optional<DateTime> FromText(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: an empty text or "12x" gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(value);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (bits & kLocalFlag) return DateTime::FromUtcTicks(ticks).WithOffset(LocalNow().offset());
  // A reading of the local clock: the instant at which the clock shows it.
  const auto offset = LocalNow().offset();
  // With a clock two hours ahead of UTC, a stored 12:00 becomes the instant 10:00 UTC, shown again
  // as 12:00.
  return DateTime::FromUtcTicks(ticks - TimeSpan(offset).count()).WithOffset(offset);
}

}  // namespace dorvent::pets::HungerTime
