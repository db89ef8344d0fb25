#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dorvent::progression {

inline constexpr int kOpponentCount = 274;
inline constexpr int kFlagCount = 50;

/// The nicknames of the opponents that the rank's rows show, in a fixed order.
const std::array<std::string_view, kOpponentCount>& OpponentPseudos();
/// For each nickname, the number of its flag among FlagOf's, from 0 to kFlagCount - 1.
const std::array<int, kOpponentCount>& OpponentCountryIndex();
/// A flag emoji, for a number from 0 to kFlagCount - 1.
std::string FlagOf(int country);

}  // namespace dorvent::progression
