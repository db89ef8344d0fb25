/*
 * Puts together the scoring of a run: the display under the HUD, and the managers that hold the
 * combo, the progress, the cut share and the score. Cuts and other game events reach them through
 * listeners, while what depends on the finished course waits for OnCourseBuilt. The visible parts
 * share one parent, whose alpha shows and hides them together. The order of the calls in
 * BuildScore decides who hears a cut first.
 */
#include "gameplay/score/build_score.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/ui/kit.h"
#include "engine/ui/tweens.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/score/combo_tracker.h"
#include "gameplay/score/progression_tracker.h"
#include "gameplay/score/score_manager.h"
#include "gameplay/score/score_views.h"
#include "gameplay/score/target_percentage_calculator.h"

namespace dorvent::gameplay {
namespace {

using core::Listen;

constexpr float kFadeSeconds = 0.25f;
/// How far the cut multiplier and the combo each move aside when both are on.
constexpr float kSideStep = 170;

/// Seen from the start of the level until it is won or lost.
Object& AddRunDisplay(Object& hud) {
  Object& display = ui::Node(hud, "RunDisplay").Faded(0);
  const auto fadeAt = [&display](core::GameEvent& event, float alpha) {
    Listen(display, event).OnRaiseEmpty.Add(display, [&display, alpha] {
      ui::Group& group = *display.GetComponent<ui::Group>();
      // A level can end within the quarter second of the fade-in. Without this, both fades would
      // pull the same alpha towards different ends.
      KillTweens(group);
      ui::TweenFade(group, alpha, kFadeSeconds).SetUnscaled();
    });
  };
  fadeAt(Events().OnLevelStart, 1);
  fadeAt(Events().OnGameSuccess, 0);
  fadeAt(Events().OnGameFailed, 0);
  return display;
}

void AddProgress(GameScene& scene, Object& display) {
  Object& bar = AddProgressBar(display);
  Object& bonusCounter = AddBonusCounter(display);
  // Both displays are built up front, and the bonus world swaps the bar for the counter once it is
  // ready.
  Listen(display, Events().OnBonusWorldReady).OnRaiseEmpty.Add(display, [&bar, &bonusCounter] {
    bar.SetActive(false);
    bonusCounter.SetActive(true);
  });

  auto& tracker = scene.AddManager<ProgressionTracker>("ProgressionTracker");
  tracker.knife = scene.knife;
  // The finish is known only once the course is built, so the tracker's routine is started from
  // here. For a coin level it is not started at all.
  Require<LevelGeneration>().OnCourseBuilt.Add(tracker, [&tracker](const CourseSite& site) {
    if (site.isCoinLevel) return;
    tracker.gameStart = tracker.knife->position();
    // The end of the measured stretch lies one run-up beyond the site's finish position, so the
    // share is still below 1 when the knife passes that position.
    tracker.gamefinish = site.finish + kForward * kRunUpLength;
    tracker.StartRoutine(tracker.Tracker());
  });
}

void AddMultipliers(GameScene& scene, Object& display) {
  // Held as handles because the combo display can be gone by the time the callbacks run; they test
  // for that before they use it.
  const Handle<Object> ring = AddCutMultiplier(display);
  const Handle<Object> comboDisplay = AddComboDisplay(display);
  Listen(display, Events().OnLevelStart).OnRaiseEmpty.Add(display, [ring, comboDisplay] {
    ring->SetActive(Values().useCutScoreMultiplier.Value);
    // With only one of the two on show, nothing moves. With both, the ring goes 170 to the left
    // and the combo 170 to the right, which leaves 340 more between them.
    if (!ring->activeSelf() || !comboDisplay) return;
    ring->SetLocalPosition(ring->localPosition() - kRight * kSideStep);
    comboDisplay->SetLocalPosition(comboDisplay->localPosition() + kRight * kSideStep);
  });
  // Nothing is cut at a throwing end, and its target stands where they do.
  Require<LevelGeneration>().OnCourseBuilt.Add(display, [ring, comboDisplay](const CourseSite&) {
    // A course with another kind of end has no such component, and the displays then stay up until
    // the level is won or lost.
    const auto end = Find<SpinWheelEndgameKnifeControll>();
    if (!end) return;
    end->OnKnifeEnteredTheEnd.Add(*ring, [ring, comboDisplay] {
      for (const Handle<Object>& shown : {ring, comboDisplay}) {
        if (shown) ui::TweenFade(shown->GetOrAdd<ui::Group>(), 0, kFadeSeconds).SetUnscaled();
      }
    });
  });

  auto& combo = scene.AddManager<ComboTracker>("ComboTracker");
  Listen(combo.object(), Events().OnTargetCutPositionMultiplierScenario)
      .OnRaiseVector3.Add(combo, &ComboTracker::AddCombo);
  // Either event can come with no combo running, and StopCombo then does nothing.
  Listen(Events().OnKnockedBack, combo, &ComboTracker::StopCombo);
  Listen(Events().OnGameRestartRequest, combo, &ComboTracker::StopCombo);
}

void AddCutShare(GameScene& scene) {
  auto& share = scene.AddManager<TargetPercentageCalculator>("TargetPercentageCalculator");
  Listen(Events().OnItargetableRaise, share, &TargetPercentageCalculator::OnTargetReceivedHandler);
  Listen(Events().OnTargetCut, share, &TargetPercentageCalculator::OnTargetCutHandler);
  Listen(Events().OnGameSuccess, share, &TargetPercentageCalculator::OnGameSuccess);
}

void AddScoreManager(GameScene& scene) {
  auto& score = scene.AddManager<ScoreManager>("ScoreManager");
  // The two cut events pay differently: the first pays the current cut multiplier, the second a
  // score that comes with the event. Both are then raised by the combo.
  Listen(Events().OnTargetCutPositionMultiplierScenario, score,
         &ScoreManager::OnTargetCutPositionMultiplierScenario);
  Listen(Events().OnTargetCutCustomScore, score, &ScoreManager::OnTargetCutCustomScore);
  Listen(Events().OnGameSuccess, score, &ScoreManager::OnGameSuccess);
  Listen(Events().OnDoubleMoneyPlayed, score, &ScoreManager::DoubleTheScore);
}

}  // namespace

// The tracker copies scene.knife and the callbacks are added to the LevelGeneration found here, so
// both must exist by now. As the score manager is added last, the fifth cut of a combo that steps
// up every five is still paid at 1, and the sixth at 2.
void BuildScore(GameScene& scene) {
  Object& display = AddRunDisplay(scene.hud);
  AddScorePopups(display);
  AddPraise(display);
  AddProgress(scene, display);
  AddMultipliers(scene, display);
  AddCutShare(scene);
  // The last listener hears first, so a cut is paid before it raises a multiplier.
  AddScoreManager(scene);
}

}  // namespace dorvent::gameplay
