/*
 * Counts cuts towards a target, shows the share reached and raises the level's success when the
 * target is met.
 */
#include "gameplay/score/bonus_cut_progression.h"

#include "core/events/game_events.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dorvent::gameplay {

void BonusCutProgression::OnTargetCut(Vec3 /*position*/) {
  if (done) return;
  bonusCutProgression.AutoIncreaseByOne();
  // With a target of 8, three cuts fill 0.375 of the bar and show 37%, as the fraction is dropped.
  fillImage->fillAmount = Clamp01(static_cast<float>(bonusCutProgression.Value) /
                                  static_cast<float>(bonus_targetCutAmount));
  percentage->SetText(fmt::format("{}%", TruncateToInt(fillImage->fillAmount * 100)));
  if (bonusCutProgression.Value < bonus_targetCutAmount) return;
  // Set before the event, so a cut made in response to it is not counted.
  done = true;
  Events().OnGameSuccess.RaiseEmpty();
}

void BonusCutProgression::OnEnable() {
  percentage->SetText("0%");
}

}  // namespace dorvent::gameplay
