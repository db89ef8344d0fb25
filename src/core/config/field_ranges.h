#pragma once

#include <limits>

namespace dorvent::core {

// Bounds for the remote numbers (FieldVisitor::Within) beyond which the game would break.

/// A price or a reward in coins: a good many of them added up still fit in an int.
inline constexpr int kMostCoins = 100'000'000;
/// An animation or a pause that a screen plays before the player can go on, in seconds: much
/// longer, and the screen looks as if the game hung.
inline constexpr float kLongestAnimation = 5.0f;
/// A count that only has to be no less than 0.
inline constexpr int kMostCount = std::numeric_limits<int>::max();
/// A multiplier of a reward.
inline constexpr int kMostMultiplier = 1000;
/// Things that a level builds one by one, each an object of its own (a knife to pick up, its icon).
inline constexpr int kMostInLevel = 100;
/// Levels looked ahead at once, each of them laid out in full to count its targets.
inline constexpr int kMostLevelsAhead = 100;

}  // namespace dorvent::core
