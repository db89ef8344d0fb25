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
  currentFIllUpPercentage = 1;
  StopAllRoutines();
  StartRoutine(Fill());
}

void KnifeMaskFIllUpUIHandler::RefreshShop() {
  Events().OnShopRefresh.RaiseInt(selectedItemBlade.Value);
}

Routine KnifeMaskFIllUpUIHandler::Fill() {
  const float startShare = currentFIllUpPercentage;
  const float startPercentageValue = Clamp01(knifeTotlUnlockProgress.Value);
  const float added = startShare / static_cast<float>(std::max(maxFillLevelsToUnlock, 1));
  for (float counter = 0; counter < fillUpTime;) {
    counter += Time::Delta();
    const float done = Clamp01(counter / fillUpTime);
    currentFIllUpPercentage = startShare * (1 - done);
    knifeTotlUnlockProgress.SetMyValue(Clamp01(startPercentageValue + added * done));
    WriteProgress();
    co_await NextFrame();
  }

  const bool unlocked = knifeTotlUnlockProgress.Value >= 1;
  if (unlocked) Unlock();
  Events().OnTriggerSave.RaiseEmpty();
  onFilled.Invoke();
}

void KnifeMaskFIllUpUIHandler::WriteProgress() {
  const float progress = Clamp01(knifeTotlUnlockProgress.Value);
  fillUpImage->fillAmount = 1 - progress;
  percentageTextKnifeFIll->SetText(PercentText(progress));
}

void KnifeMaskFIllUpUIHandler::Unlock() {
  selectedItemBlade.SetMyValue(unlockedKnife.Value);
  if (const auto shop = Find<KnifeShopService>()) {
    shop->ProgressionUnlock();
    unlockedKnife.Add(1);
    if (unlockedKnife.Value > shop->GetMaxItemID()) {
      allItemsUnlocked.SetMyValue(true);
      unlockedKnife.SetMyValue(shop->GetMaxItemID());
    } else {
      Events().ProgressionKnifeUnlocked.RaiseEmpty();
      knifeTotlUnlockProgress.SetMyValue(0);
    }
  }
  OnUnlocked.Invoke();
}

}  // namespace dorvent::screens
