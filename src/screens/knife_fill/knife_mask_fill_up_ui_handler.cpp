/*
 * Animates one earned share flowing into the next knife, then decides whether that knife unlocks.
 * Stored progress already includes the share, so the display subtracts what
 * currentFIllUpPercentage still holds back and catches up as Fill counts it down from 1 to 0. Fill
 * unlocks after the animation, saves and then invokes onFilled.
 */
#include "screens/knife_fill/knife_mask_fill_up_ui_handler.h"

#include "core/boot/scene_index.h"
#include "core/events/game_events.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/knife_fill/cut_percengatge_ui_handler.h"
#include "services/shop_services.h"

namespace dorvent::screens {

using services::KnifeShopService;

void KnifeMaskFIllUpUIHandler::EarnShare() {
  core::FloatValue& progress = Values().knifeTotlUnlockProgress;
  // A negative stored value counts as empty, so the first share gives 0.25.
  progress.SetMyValue(std::max(progress.Value, 0.0f) + 1.0f / maxFillLevelsToUnlock);
  Events().OnTriggerSave.RaiseEmpty();
}

void KnifeMaskFIllUpUIHandler::OnStart() {
  if (allItemsUnlocked.Value) {
    object().SetActive(false);
    Events().OnTriggerSave.RaiseEmpty();
    Shared<Scenes>().Load(core::kGameScene);
    return;
  }
  ShowProgress();
  StartRoutine(Fill());
}

void KnifeMaskFIllUpUIHandler::ShowProgress() {
  if (const auto shop = Find<KnifeShopService>()) {
    maskKnifeIcon->sprite = shop->IconOfItem(unlockedKnife.Value);
    fillUpImage->sprite = maskKnifeIcon->sprite;
  }
  WriteProgress();
}

void KnifeMaskFIllUpUIHandler::OnFillUpMorePlyaed() {
  EarnShare();
  currentFIllUpPercentage = 1;
  // Ends a fill that is still running, so that two routines do not both write
  // currentFIllUpPercentage.
  StopAllRoutines();
  StartRoutine(Fill());
}

void KnifeMaskFIllUpUIHandler::RefreshShop() {
  Events().OnShopRefresh.RaiseInt(selectedItemBlade.Value);
}

Routine KnifeMaskFIllUpUIHandler::Fill() {
  for (float counter = 0; counter < fillUpTime;) {
    counter += Time::Delta();
    currentFIllUpPercentage = 1 - Clamp01(counter / fillUpTime);
    WriteProgress();
    co_await NextFrame();
  }

  const bool unlocked = knifeTotlUnlockProgress.Value >= 1;
  if (unlocked) Unlock();
  Events().OnTriggerSave.RaiseEmpty();
  onFilled.Invoke();
}

void KnifeMaskFIllUpUIHandler::WriteProgress() {
  // With 0.75 stored and half the share still held back, this is 0.75 - 0.5 / 4 = 0.625: the
  // silhouette covers 0.375 and the label reads "62 %".
  const float progress =
      Clamp01(knifeTotlUnlockProgress.Value - currentFIllUpPercentage / maxFillLevelsToUnlock);
  fillUpImage->fillAmount = 1 - progress;
  percentageTextKnifeFIll->SetText(PercentText(progress));
}

void KnifeMaskFIllUpUIHandler::Unlock() {
  selectedItemBlade.SetMyValue(unlockedKnife.Value);
  if (const auto shop = Find<KnifeShopService>()) {
    shop->ProgressionUnlock();
    unlockedKnife.Add(1);
    // Past the last ID the value is put back to it and progress is left as it is; otherwise a full
    // knife is taken off, so 1.25 becomes 0.25.
    if (unlockedKnife.Value > shop->GetMaxItemID()) {
      allItemsUnlocked.SetMyValue(true);
      unlockedKnife.SetMyValue(shop->GetMaxItemID());
    } else {
      Events().ProgressionKnifeUnlocked.RaiseEmpty();
      // More than a full knife is only there if the game ended before it could be shown.
      knifeTotlUnlockProgress.SetMyValue(Clamp01(knifeTotlUnlockProgress.Value - 1));
    }
  }
  OnUnlocked.Invoke();
}

}  // namespace dorvent::screens
