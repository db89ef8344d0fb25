/*
 * Computes scores as floats, then rounds them and raises negative results to 0.
 */
#include "bonus/apple_head/apple_score.h"

#include <cmath>

#include "engine/math/math.h"

namespace dorvent::bonus {
namespace {

int NotNegative(int value) {
  return value < 0 ? 0 : value;
}

}  // namespace

int MultipliedScore(int score, float factor) {
  return NotNegative(RoundToInt(factor * static_cast<float>(score)));
}

int ShownMultiplier(float factor, int cuts) {
  return NotNegative(RoundToInt(std::pow(factor, static_cast<float>(cuts))));
}

int ScoreAfterHeadCut(int score, float factor, int cuts) {
  // With factor 2 and 3 apples, 800 is divided by 6 and gives 133.
  const float divisor = factor * static_cast<float>(cuts);
  // Written as a negation so that a NaN divisor also returns the score unchanged.
  if (!(divisor > 0)) return score;
  return NotNegative(RoundToInt(static_cast<float>(score) / divisor));
}

}  // namespace dorvent::bonus
