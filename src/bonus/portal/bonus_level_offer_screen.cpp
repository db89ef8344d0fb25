/*
 * Shows and hides the offer, and brings the refusal button in late. Show(true) plays the entry
 * sequence and then sets a deadline, which Update waits for before it reveals the button.
 */
#include "bonus/portal/bonus_level_offer_screen.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/features/feature_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

namespace dorvent::bonus {

Promise BonusLevelOfferScreen::Show(bool show) {
  if (!show) {
    // A deadline left standing would bring the button out at once when the screen is next shown.
    showNoTime.reset();
    object().SetActive(false);
    return Promise::Resolved();
  }
  object().SetActive(true);
  if (noButtonAnimation) noButtonAnimation->Rewind();
  if (noButton) noButton->object().SetActive(false);
  if (appleHeadBonus && core::IsUIMakeoverActive()) appleHeadBonus->SetActive(false);
  if (!sequence) sequence = object().GetComponent<core::AnimationSequenceController>();
  if (!sequence) {
    // With no sequence to wait for, the delay counts from now: shown at 10, the button comes at
    // 12.
    showNoTime = Time::Now() + kNoDelay;
    return Promise::Resolved();
  }
  return sequence->Play(/*forward=*/true).Then(this, [this] {
    showNoTime = Time::Now() + kNoDelay;
  });
}

void BonusLevelOfferScreen::OnStart() {
  if (yesButton) yesButton->onClick.Add(this, &BonusLevelOfferScreen::OnYesClicked);
  if (noButton) noButton->onClick.Add(this, &BonusLevelOfferScreen::OnNoClicked);
}

void BonusLevelOfferScreen::Update() {
  if (!showNoTime || Time::Now() < *showNoTime) return;
  showNoTime.reset();
  if (noButton) noButton->object().SetActive(true);
  if (noButtonAnimation) noButtonAnimation->Play(/*deactivate=*/false, /*forward=*/true);
}

}  // namespace dorvent::bonus
