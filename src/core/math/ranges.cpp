/*
 * Draws numbers from ranges, and splits a total into consecutive groups given by their ends.
 */
#include "core/math/ranges.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

#include "core/random/seeded_random.h"
#include "engine/math/random.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

float Vectors::RandomBetween(Vec2 range) {
  return Rng().Range(range.x, range.y);
}

float Vectors::RandomBetween(Vec2 range, SeededRandom& random) {
  return Interpolate(range, static_cast<float>(random.NextDouble()));
}

int Vectors::RandomBetween(IVec2 range) {
  return Rng().Range(range.x, range.y);
}

int Vectors::RandomBetween(IVec2 range, SeededRandom& random) {
  return random.Next(range.x, range.y);
}

float Vectors::Interpolate(Vec2 range, float t) {
  return Lerp(range.x, range.y, t);
}

float Utility::PerlinNoiseRandomizator(float t) {
  // The shift of 0.2 keeps the two coordinates from being whole numbers together, where Perlin
  // noise is always 0. The rest brings noise of about -1 to 1 into 0 to 1.
  return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(t + 0.2f, t)));
}

std::vector<int> Utility::GetEqualChunks(int total, int n) {
  std::vector<int> ends(std::max(0, n));
  if (n < 1 || total < n) return ends;
  for (int i = 0; i < n; ++i)
    ends[i] = total / n * (i + 1);
  ends.back() = total;
  return ends;
}

std::vector<int> Utility::GetRandomChunksFOrLoop(int total, int n) {
  std::vector<int> ends(std::max(0, n));
  if (n < 2 || total < n) return ends;

  const int step = total / n;
  int index = 0;
  // Stops once less than two steps remain. (10, 3) has step 3 and stores 3 and 6; (11, 4) stores
  // 2, 4, 6 and 8, and so fills the last end.
  for (int next = step; next < total; next = total - next < 2 * step ? total : next + step) {
    ends[index] = next;
    // Surplus steps overwrite the last end: (7, 4) gives 1, 2, 3, 6 before any shortening.
    index = std::min(index + 1, n - 1);
  }
  for (int i = 0; i < n - 1; ++i) {
    const bool shorten = Rng().Range(0, 100) < 50;
    if (shorten && i + 1 < n - 1) ends[i + 1] -= Rng().Range(1, ends[i + 1] - ends[i] - 1);
  }
  return ends;
}

}  // namespace dorvent::core
