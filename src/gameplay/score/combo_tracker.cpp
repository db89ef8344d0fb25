/*
 * Counts cuts into a multiplier and sends it out together with the progress to the next as one
 * number, until a break sets it back to 1.
 */
#include "gameplay/score/combo_tracker.h"

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"

namespace dorvent::gameplay {

void ComboTracker::AddCombo() {
  Log("Combo TargetCut");
  if (comboMultiplier.Value >= maxComboMultiplier) return;
  // At five cuts a step, the third cut sends 1.6 and the fifth 2.0. The twentieth reaches a
  // maximum of 5, after which cuts change nothing.
  const int towardNext = ++_comboCount % itemsPerMultiplier;
  if (towardNext == 0) {
    comboMultiplier.AutoIncreaseByOne();
    if (comboMultiplier.Value == maxComboMultiplier) Events().comboEffectEvent.RaiseBool(true);
  }
  const float progress = static_cast<float>(towardNext) / static_cast<float>(itemsPerMultiplier);
  Events().comboEvent.RaiseFloat(static_cast<float>(comboMultiplier.Value) + progress);
}

void ComboTracker::StopCombo() {
  Log("Combo StopCombo");
  // Clears the count and, if it was already 0, raises no events.
  if (std::exchange(_comboCount, 0) == 0) return;
  comboMultiplier.SetMyValue(1);
  Events().comboEffectEvent.RaiseBool(false);
  Events().comboEvent.RaiseFloat(1);
}

void ComboTracker::OnStart() {
  if (!FeatureManager::Config().Combo.IsEnabled()) object().Destroy();
}

}  // namespace dorvent::gameplay
