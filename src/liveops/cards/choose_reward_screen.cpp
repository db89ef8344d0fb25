#include "liveops/cards/choose_reward_screen.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "liveops/cards/choose_reward_view.h"

namespace dorvent::liveops {

Promise ChooseRewardScreen::Show(bool show) {
  if (!show) {
    Unsubscribe();
    isShowing = false;
    object().SetActive(false);
    return Promise::Resolved();
  }
  object().SetActive(true);
  blocker->SetActive(true);
  isShowing = true;
  chooseRewardView->Show(false, true);
  Unsubscribe();
  chooseRewardView->Block.Add(this, &ChooseRewardScreen::OnBlock);
  chooseRewardView->Close.Add(this, &ChooseRewardScreen::OnClose);
  closePromise = Promise();
  // Every step is in the chain, so that whatever fails is caught below.
  return Promise::Resolved()
      .Then(this, [this] { return animationSequenceController->Play(true); })
      .Then(this, [this] { return chooseRewardView->Show(true, false); })
      .Catch([this](const std::string& reason) {
        LogError("[ChooseRewardScreen] The cards did not come in: {}", reason);
        blocker->SetActive(false);
        isShowing = false;
        // If the cards are up, they offer Continue; if not, there is nothing to stay for.
        if (!chooseRewardView->IsShowing()) {
          Show(false);
          closePromise.Resolve();
        }
      });
}

void ChooseRewardScreen::OnBlock(bool block) {
  blocker->SetActive(block);
}

void ChooseRewardScreen::OnClose(CloseTypes /*type*/) {
  closePromise.Resolve();
}

void ChooseRewardScreen::Unsubscribe() {
  chooseRewardView->Block.RemoveAllOf(*this);
  chooseRewardView->Close.RemoveAllOf(*this);
}

}  // namespace dorvent::liveops
