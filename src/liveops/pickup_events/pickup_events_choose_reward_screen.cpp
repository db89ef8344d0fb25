/*
 * Runs one showing of the reward as a promise chain: the entry animation, a pause, the bar filling
 * up, then the card picker, which stays until it reports its close. Show returns the whole chain,
 * and OnClose resolves the promise that its last wait hangs on. In the made-over look the manager
 * is also told when the page opens and closes.
 */
#include "liveops/pickup_events/pickup_events_choose_reward_screen.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/features/feature_manager.h"
#include "core/promises/promise_tools.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/pickup_events/pickup_events_progress_view.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"
#include "screens/makeover/promo_slot.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "services/pet_service.h"

namespace dorvent::liveops {

Promise PickupEventsChooseRewardScreen::Show(bool show) {
  if (!show) {
    object().SetActive(false);
    return Promise::Resolved();
  }
  animationSequenceController->Rewind();
  object().SetActive(true);
  blocker->SetActive(true);
  chooseRewardView->Show(false, true);
  // Each showing needs a promise of its own: the one from an earlier showing is already resolved,
  // and the wait for the picker would end at once.
  closePromise = Promise();

  DelayedCall(*this, kChromeDelay, [] {
    if (core::IsUIMakeoverActive()) {
      if (auto manager = screens::UIMakeoverManager::Instance()) {
        manager->OnFullScreenPageOpen(false);
      }
    } else {
      // The classic look leaves the slot hidden after the reward as well.
      screens::HidePromo();
    }
  });
  isShowing = true;

  return Promise::Resolved()
      .Then(this,
            [this] {
              // Dropping the old handlers first keeps a repeated show from handling one block or
              // close twice.
              Unsubscribe();
              chooseRewardView->Block.Add(this, &PickupEventsChooseRewardScreen::OnBlock);
              chooseRewardView->Close.Add(this, &PickupEventsChooseRewardScreen::OnClose);
              return animationSequenceController->Play(true);
            })
      .Then(this, [this] { return core::PromiseTools::Duration(settings->HideDelay()); })
      .Then(this, [this] { return progressView->AnimateProgressToCompleted(); })
      .Then(this, [this] { return chooseRewardView->Show(true, false); })
      .Then(this, [this] { return closePromise; })
      .Then(this, [this] { Unsubscribe(); });
}

void PickupEventsChooseRewardScreen::OnBlock(bool block) {
  blocker->SetActive(block);
}

void PickupEventsChooseRewardScreen::OnClose(CloseTypes /*type*/) {
  closePromise.Resolve();
  isShowing = false;
  if (!core::IsUIMakeoverActive()) return;
  const auto pets = Find<services::PetService>();
  // While the avatar screen is up the manager is not told of the close.
  if (pets && pets->IsOnAvatarScreen()) return;
  if (auto manager = screens::UIMakeoverManager::Instance()) manager->OnFullScreenPageClose();
}

void PickupEventsChooseRewardScreen::Unsubscribe() {
  // The view may be gone already when this runs from OnDestroy.
  if (!chooseRewardView) return;
  chooseRewardView->Block.RemoveAllOf(*this);
  chooseRewardView->Close.RemoveAllOf(*this);
}

void PickupEventsChooseRewardScreen::OnDestroy() {
  Unsubscribe();
}

}  // namespace dorvent::liveops
