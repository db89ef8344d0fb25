/*
 * Writes the knife's share of the z distance from gameStart to gamefinish into levelProgress,
 * again in each frame.
 */
#include "gameplay/score/progression_tracker.h"

namespace dorvent::gameplay {
namespace {

constexpr float kStartDelay = 0.5f;

}  // namespace

Routine ProgressionTracker::Tracker() {
  co_await Seconds(kStartDelay);
  while (true) {
    imageFillAmount.SetMyValue((knife->position().z - gameStart.z) / (gamefinish.z - gameStart.z));
    co_await NextFrame();
  }
}

}  // namespace dorvent::gameplay
