#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace dorvent::pets::HungerTime {

/// The stored form of the moment at which the pet is hungry again: the decimal text of a signed
/// 64-bit binary date. A local time is kept as its UTC ticks with the top bit set, so it reads as
/// a negative number.
std::string ToText(DateTime localTime);
/// Nothing if the text is not such a number. Ticks without the local flag are a reading of the
/// local clock.
std::optional<DateTime> FromText(std::string_view text);

}  // namespace dorvent::pets::HungerTime
