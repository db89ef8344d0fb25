#pragma once

namespace dorvent::bonus {

// The arithmetic of the apple head, in single precision and rounded half to even. Whatever the
// factor or the number of apples, a result lies between 0 and the largest int, so that a long run
// of apples can never turn the level's score negative.

/// The running score once one more apple has been cut.
int MultipliedScore(int score, float factor);
/// The multiplier shown after `cuts` apples: factor to the power of cuts.
int ShownMultiplier(float factor, int cuts);
/// The running score after a cut into the head that follows `cuts` apples. It is divided by the
/// factor times the number of apples, not by the factor to that power, so that from three apples
/// on part of the gain is kept. With no apple counted (after a reset) the score is left alone.
int ScoreAfterHeadCut(int score, float factor, int cuts);

}  // namespace dorvent::bonus
