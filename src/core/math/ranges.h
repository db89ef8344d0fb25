#pragma once

#include <vector>

#include "engine/math/math.h"

namespace dorvent::core {

class SeededRandom;

inline namespace Vectors {

// A range is a pair that runs from x to y. Draws come from Rng() unless a generator is given.

float RandomBetween(Vec2 range);
float RandomBetween(Vec2 range, SeededRandom& random);
/// Without the upper end.
int RandomBetween(IVec2 range);
int RandomBetween(IVec2 range, SeededRandom& random);
/// `t` is clamped to [0, 1].
float Interpolate(Vec2 range, float t);

}  // namespace Vectors

inline namespace Utility {

/// Smooth noise from 0 to 1.
float PerlinNoiseRandomizator(float t);

/// Splits `total` things into `n` consecutive groups, and gives the end of each; the last takes
/// what is left over. (10, 4) gives 2, 4, 6, 10. With fewer things than groups, all ends are 0.
std::vector<int> GetEqualChunks(int total, int n);
/// Nearly equal groups, about half of the inner ones cut short at random. The end of the last group
/// is left at 0 unless the steps reach it.
std::vector<int> GetRandomChunksFOrLoop(int total, int n);

}  // namespace Utility

}  // namespace dorvent::core
