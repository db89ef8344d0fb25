/*
 * Drives the cut multiplier from a bar. Cuts only add to counter; one endless routine, started by
 * the first of them, drains it, draws the bar and derives the multiplier. A full bar starts the
 * fever, in which counter follows a countdown of its own and cuts add nothing.
 */
#include "gameplay/score/score_cut_multiplier_handler.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dorvent::gameplay {
namespace {

/// The bar has drained a little by the time that a step sees it full.
constexpr float kFullTolerance = 0.05f;

}  // namespace

void ScoreCutMultiplierHandler::OnTargetCut(Vec3 /*position*/) {
  if (!Values().useCutScoreMultiplier.Value) return;
  if (!maxReached) counter = std::clamp(counter + cutIncrement, 0.0f, cutTreshold);
  // The flag is never cleared, so later cuts do not start a second routine that would drain the
  // bar twice as fast.
  if (!std::exchange(cutWorkerWorking, true)) StartRoutine(RunBar());
}

void ScoreCutMultiplierHandler::OnDisable() {
  // The flag outlives the scene, and a fever must not carry over into the next level.
  Values().X5Reached.SetMyValue(false);
}

Routine ScoreCutMultiplierHandler::RunBar() {
  while (true) {
    if (!Values().gameOver.Value) {
      StepBar();
      co_await NextFrame();
    }
    co_await NextFrame();
  }
}

void ScoreCutMultiplierHandler::StepBar() {
  if (maxReached) {
    counter = std::clamp(x5FeverCounter, 0.0f, x5FeverTimer);
    // From 5 at a speed of 1.1, stepped in every second frame, the fever lasts about nine seconds.
    x5FeverCounter -= Time::Delta() * x5FeverSpeedDecrease;
  } else {
    counter = std::clamp(counter - reductionSpeed * Time::Delta(), 0.0f, cutTreshold);
  }
  fillUpBar->color = maxReached ? feverColor : normalColor;

  if (!maxReached && counter >= cutTreshold - kFullTolerance) {
    SetFever(true);
    counter = x5FeverCounter = x5FeverTimer;
    SetMultiplier(TruncateToInt(x5FeverTimer));
  } else if (maxReached && counter <= 0) {
    SetFever(false);
  }

  fillUpBar->fillAmount = counter / cutTreshold * arcEnd;
  // With a threshold of 5, a half-full bar at 2.5 gives 1 + 0.5 * 4 = 3.
  if (!maxReached) SetMultiplier(TruncateToInt(1 + counter / cutTreshold * (cutTreshold - 1)));
}

void ScoreCutMultiplierHandler::SetFever(bool on) {
  // Listeners hear this while X5Reached still has its old value.
  Events().OnMaxMultiplierReached.RaiseBool(on);
  maxReached = on;
  Values().X5Reached.SetMyValue(on);
}

void ScoreCutMultiplierHandler::SetMultiplier(int value) {
  scoreCutMultiplier.SetMyValue(value);
  scoreMultiplier_txt->SetText(fmt::format("{}X", value));
  // Tells of rises only; a falling multiplier just updates the text.
  if (value > std::exchange(shownMultiplier_, value)) OnMultiplierRaised.Invoke();
}

}  // namespace dorvent::gameplay
