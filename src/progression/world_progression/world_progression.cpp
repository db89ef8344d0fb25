/*
 * Turns playerLevel and the world change interval into a popup's bar, dots and labels. Setup draws
 * where the player stands and, when the unlock flag is raised, opens the unlock panel. On the win
 * screen the step calls Show, OnLevelSuccess and then Hide with a delay, so the popup slides in,
 * fills through a routine and leaves without blocking the caller. OnLevelSuccess raises the unlock
 * flag, which a later Setup consumes. Once EndLevel is reached, Setup and Show have no more
 * progress to draw.
 */
#include "progression/world_progression/world_progression.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/level/world_holder.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/worlds/world_title.h"

namespace dorvent::progression {
namespace {

constexpr float kFillWait = 0.5f;
// Length of each half of the pop, the growing and the shrinking.
constexpr float kPopSeconds = 0.1f;
ui::Words LevelWords(int level) {
  return Localized("common.level", level);
}

}  // namespace

void WorldProgression::OnCreate() {
  myCanvas->SetEnabled(false);
}

bool WorldProgression::IsSwitchedOn() {
  return FeatureManager::Config().WorldProgression.IsEnabled();
}

int WorldProgression::WorldChangeInterval() const {
  // At least 1, because the interval is a divisor in the progress methods.
  return std::max(levelGeneration->worldChangeInterval().Value, 1);
}

int WorldProgression::PlayerProgressInInterval() const {
  return SafeRemainder(std::max(worldProgressionConfig.playerLevel.Value, 0),
                       WorldChangeInterval());
}

// Stays below 1: with an interval of 5, levels 5 to 9 give 0, 0.2, 0.4, 0.6 and 0.8.
float WorldProgression::NormalizedPlayerProgress() const {
  return static_cast<float>(PlayerProgressInInterval()) / static_cast<float>(WorldChangeInterval());
}

int WorldProgression::EndLevel() {
  return SafeMultiply(WorldChangeInterval(), static_cast<int>(levelGeneration->AllWorlds().size()));
}

// The level is 0-based, so with an interval of 5 and 4 worlds EndLevel is 20: level 19 is the last
// one to play, and 20 means that all are beaten.
bool WorldProgression::IsPlayerBeatAllLevels() {
  return worldProgressionConfig.playerLevel.Value >= EndLevel();
}

// Also true at level 0, where no world has been won yet, so Setup asks for the unlock flag as
// well.
bool WorldProgression::IsNewLevelUnlocked() const {
  return PlayerProgressInInterval() == 0;
}

void WorldProgression::Setup() {
  if (!IsSwitchedOn()) return;
  const int interval = WorldChangeInterval();
  const gameplay::WorldList& worlds = levelGeneration->AllWorlds();
  // An index past the list falls back to the last world: 6 with 4 worlds becomes 3. The list must
  // hold at least one world.
  const int current =
      std::clamp(Values().currentWorld.Value, 0, static_cast<int>(worlds.size()) - 1);

  if (worldProgressionConfig.worldUnlockPanelNeedShow.Value && IsNewLevelUnlocked()) {
    const bool isEnd = IsPlayerBeatAllLevels();
    if (isEnd) {
      sliderCanvas->SetEnabled(false);
      // The return below skips the usual enabling of this canvas, so the end case does it here,
      // with the slider's canvas off.
      myCanvas->SetEnabled(true);
    }
    // Lowered as the panel is requested, so that another Setup at the same level does not welcome
    // the player again.
    worldProgressionConfig.worldUnlockPanelNeedShow.SetMyValue(false);
    worldUnlockPanel->UnlockWorld_ShowPanel(*worlds[current], isEnd);
  }
  if (IsPlayerBeatAllLevels()) return;

  progressSlider->SetValue(NormalizedPlayerProgress());
  dotProgress->Setup(interval, PlayerProgressInInterval());
  // First and last level as the player counts them: with an interval of 5, world index 2 runs from
  // 11 to 15.
  currentWorldLevelText->SetText(fmt::format("{}", SafeAdd(SafeMultiply(interval, current), 1)));
  nextWorldLevelText->SetText(fmt::format("{}", SafeMultiply(interval, current + 1)));

  currentWorldImage->sprite = worlds[current]->Icon;
  currentWorldName->SetText(screens::WorldTitle(*worlds[current]));
  // The last world has no successor, so the end icon and words take the next world's place.
  if (current + 1 < static_cast<int>(worlds.size())) {
    nextWorldImage->sprite = worlds[current + 1]->Icon;
    nextWorldName->SetText(screens::WorldTitle(*worlds[current + 1]));
  } else {
    nextWorldImage->sprite = worldProgressionConfig.endGameIcon;
    nextWorldName->SetText(Localized("worlds.end"));
  }
  playerLevelText->SetText(LevelWords(SafeAdd(worldProgressionConfig.playerLevel.Value, 1)));

  Require<screens::UIMakeoverManager>().WorldProgressionHideLevelUI();
  myCanvas->SetEnabled(true);
}

// With nothing to show, the win screen's step is hidden at once rather than left waiting for a
// popup.
void WorldProgression::Show() {
  if (!IsSwitchedOn() || IsPlayerBeatAllLevels()) {
    endScreenFeature->DoHide();
    return;
  }
  SlideIn();
}

void WorldProgression::ShowWithAnimation() {
  SlideIn();
}

void WorldProgression::SlideIn() {
  popupContent->SetActive(true);
  // A slide out may still be waiting for its delay. Left alive, it would move the popup away again
  // and deactivate it.
  KillTweens(*popupContent);
  slideIn_.Kill();
  slideOut_.Kill();
  ui::Rect& rect = ui::RectOf(*popupContent);
  rect.SetAnchoredPosition(outSocket->anchoredPosition());
  slideIn_ = ui::TweenAnchored(rect, inSocket->anchoredPosition(),
                               worldProgressionConfig.popupMoveAnimationTime)
                 .SetEase(Ease::OutBack);
}

// Leaves the slide in alone, so a delay longer than popupMoveAnimationTime lets the popup arrive
// before it goes. It is deactivated only once it has reached the outer socket.
void WorldProgression::Hide(float delay) {
  slideOut_.Kill();
  ui::Rect& rect = ui::RectOf(*popupContent);
  slideOut_ = ui::TweenAnchored(rect, outSocket->anchoredPosition(),
                                worldProgressionConfig.popupMoveAnimationTime)
                  .SetDelay(delay)
                  .OnComplete([this] { popupContent->SetActive(false); });
}

void WorldProgression::OnLevelSuccess() {
  // The order matters: with the switch off, the exchange is not reached and the once-only mark
  // stays unset.
  if (!IsSwitchedOn() || std::exchange(_isSliderShowed, true)) return;
  StartRoutine(FillAfterWin());
  const int level = worldProgressionConfig.playerLevel.Value;
  // With an interval of 5, level 4 gives 5 % 5 == 0 and raises the flag, while level 3 does not.
  if (SafeRemainder(SafeAdd(level, 1), WorldChangeInterval()) == 0) {
    worldProgressionConfig.worldUnlockPanelNeedShow.SetMyValue(true);
    // Nothing else may save before the game is left, and the level it belongs to is saved.
    Events().OnTriggerSave.RaiseEmpty();
  }
}

Routine WorldProgression::FillAfterWin() {
  const int level = worldProgressionConfig.playerLevel.Value;
  const int interval = WorldChangeInterval();
  const int passed = PlayerProgressInInterval();
  const bool worldDone = passed == 0;
  co_await Seconds(kFillWait);
  // Each step is awaited, so the bar finishes before the dots change, and the dots before the text
  // pops.
  co_await ui::TweenSlider(*progressSlider, worldDone ? 1 : NormalizedPlayerProgress(),
                           worldProgressionConfig.sliderFillingAnimationTime);
  co_await Seconds(kFillWait);
  dotProgress->SetProgress(worldDone ? interval : passed);
  co_await PopLevelText(SafeAdd(level, 1));
}

Routine WorldProgression::PopLevelText(int level) {
  playerLevelText->SetText(LevelWords(level));
  Object& label = playerLevelText->object();
  // Not awaited itself; the wait of the same length after it keeps the shrinking from starting
  // early.
  TweenScale(label, worldProgressionConfig.levelTextPopAnimationScaleMultiplier, kPopSeconds);
  co_await Seconds(kPopSeconds);
  co_await TweenScale(label, 1, kPopSeconds);
}

// With playerLevel 7 and an interval of 5, the bar starts at 0.4 and goes to 0.6, while the text
// goes from 7 to 8. At the default times the filling takes about 1.7 seconds, which ends before
// kHideDelay starts the slide out.
void WorldProgression::ShowPopupFilling() {
  if (!IsSwitchedOn() || IsPlayerBeatAllLevels()) return;
  SlideIn();
  progressSlider->SetValue(NormalizedPlayerProgress());
  playerLevelText->SetText(LevelWords(worldProgressionConfig.playerLevel.Value));
  StartRoutine(FillOneLevel());
  Hide(EndScreenFeatureWorldProgression::kHideDelay);
}

Routine WorldProgression::FillOneLevel() {
  const int level = worldProgressionConfig.playerLevel.Value;
  const int passed = PlayerProgressInInterval();
  const float share =
      passed == 0 ? 1 : static_cast<float>(passed + 1) / static_cast<float>(WorldChangeInterval());
  co_await Seconds(kFillWait);
  co_await ui::TweenSlider(*progressSlider, share,
                           worldProgressionConfig.sliderFillingAnimationTime);
  co_await Seconds(kFillWait);
  co_await PopLevelText(SafeAdd(level, 1));
}

// The unlock panel calls this when it is closed after the last world.
void WorldProgression::HideEverything() {
  myCanvas->SetEnabled(false);
  object().SetActive(false);
}

Object& WorldProgression::LevelProgressionObject() {
  return *popupContent;
}

// The win screen's step.

void EndScreenFeatureWorldProgression::OnShow() {
  worldProgression->Show();
  // Show may already have ended the step through DoHide; then no fill, delayed slide out or
  // covering call may follow.
  if (Completed()) return;
  worldProgression->OnLevelSuccess();
  worldProgression->Hide(kHideDelay);
  onCovering.Invoke(true);
  // Runs even if the player continued earlier, so listeners of onCovering must accept a repeated
  // false.
  CallAfter(kHideDelay, [this] { onCovering.Invoke(false); });
}

void EndScreenFeatureWorldProgression::OnContinue() {
  DoHide();
}

void EndScreenFeatureWorldProgression::DoHide() {
  worldProgression->Hide(0);
  // Must come before the base call, since it asks whether the step was still open.
  if (!Completed()) onCovering.Invoke(false);
  EndScreenFeature::DoHide();
}

}  // namespace dorvent::progression
