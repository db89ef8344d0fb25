/*
 * Runs one card from face down to turned. Taps on the back and on the video button go out through
 * Click and RvClick. An animated SetFlipped only sets the animator's parameter; the clip's events
 * then come back through OnFlipMoment, which swaps the sides, and OnPlayEffects, which starts the
 * burst. Apart from that, SetShowRv subscribes the card to news of loaded videos, and OnDestroy
 * ends a subscription that is still open.
 */
#include "liveops/cards/card_view.h"

#include "core/adverts/corvane_mediator.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/rewards/reward_handler.h"

namespace dorvent::liveops {
namespace {

/// "skins" reads as "KNIFE", "coins" as "COINS".
ui::Words KindOf(const RewardCategoryModel& category) {
  if (category.IsOfType(RewardCategoryModel::kSkins)) return Localized("cards.kind.knife");
  if (category.IsOfType(RewardCategoryModel::kCoins)) return Localized("cards.kind.coins");
  return category.RewardType();
}

ui::Sprite PictureOf(const RewardCategoryModel& category, const RewardModel& reward) {
  // The handler's icon comes first; the reward's own icon serves when there is no handler.
  if (const auto handler = RewardHandler::Instance()) return handler->IconOf(category, reward);
  return reward.icon;
}

}  // namespace

void CardView::OnCreate() {
  // A second call must not add the callbacks again, or one tap would invoke Click twice.
  if (hooked_) return;
  hooked_ = true;
  backCardButton->onClick.Add(this, [this] { Click.Invoke(*this); });
  rvButton->onClick.Add(this, [this] { RvClick.Invoke(*this); });
  if (effectsAnimator) effectsAnimator->object().SetActive(false);
  animator->OnEvent(kFlipMoment).Add(this, &CardView::OnFlipMoment);
  animator->OnEvent(kPlayEffects).Add(this, &CardView::OnPlayEffects);
}

void CardView::OnDestroy() {
  if (watchingVideos_) core::CorvaneMediator::UnSubscribeOnRewardedVideoLoaded(*this);
}

void CardView::SetCardContent(const liveops::ConcreteCardModel& content) {
  // The content is stored even when it lacks a category or prize; in that case the face keeps what
  // it showed before.
  concreteCardModel = content;
  if (!content.rewardCategoryModel || !content.rewardModel) return;
  const RewardCategoryModel& category = *content.rewardCategoryModel;
  const RewardModel& reward = *content.rewardModel;
  titleText->SetText(KindOf(category));
  if (!reward.text.empty() && category.IsOfType(RewardCategoryModel::kCoins)) {
    // Amounts read as they do on every other screen: "5,000".
    descriptionText->SetText(Localized(reward.text, ui::WithThousands(reward.intData)));
  } else if (!reward.text.empty()) {
    descriptionText->SetText(Localized(reward.text, reward.intData));
  } else if (category.IsOfType(RewardCategoryModel::kCoins)) {
    descriptionText->SetText(ui::WithThousands(reward.intData));
  } else {
    descriptionText->SetText("");
  }
  iconImage->sprite = PictureOf(category, reward);
  const bool madeOverCoins =
      core::IsUIMakeoverActive() && category.IsOfType(RewardCategoryModel::kCoins);
  iconImage->object().SetActive(!madeOverCoins);
  if (coinIconImageUIMakeover) coinIconImageUIMakeover->object().SetActive(madeOverCoins);
}

void CardView::SetRotation(float degrees) {
  rotationTransform->SetLocalRotation(Euler(0, 0, degrees));
}

// Animated, the sides stay as they are until the flip moment, yet OnSetFlipped runs at once, so a
// gold card stops shining as the turn begins. It runs again when OnFlipMoment calls this without
// animation.
void CardView::SetFlipped(bool isFlipped, bool isAnimated) {
  if (isAnimated) {
    animator->SetBool(FlipProperty, isFlipped);
  } else {
    frontTransform->SetActive(isFlipped);
    backTransform->SetActive(!isFlipped);
    // Turning back at once also resets the parameter, so that the next animated flip is a change
    // from false to true.
    if (!isFlipped) animator->SetBool(FlipProperty, false);
  }
  OnSetFlipped(isFlipped);
}

bool CardView::IsFlipped() const {
  return frontTransform->activeSelf();
}

void CardView::SetShowRv(bool show) {
  rvTransform->SetActive(show);
  ShowVideoReady(core::CorvaneMediator::IsRewardedVideoAvailable());
  // watchingVideos_ keeps repeated calls from subscribing twice or unsubscribing without a
  // subscription.
  if (show && !watchingVideos_) {
    core::CorvaneMediator::SubscribeOnRewardedVideoLoaded(
        *this, [this](bool loaded) { OnVideoLoaded(loaded); });
    watchingVideos_ = true;
  } else if (!show && watchingVideos_) {
    core::CorvaneMediator::UnSubscribeOnRewardedVideoLoaded(*this);
    watchingVideos_ = false;
  }
}

void CardView::ShowVideoReady(bool ready) {
  if (ready) {
    rvDisabledOverlay->object().SetActive(false);
    rvSpinner->object().SetActive(false);
  } else {
    rvDisabledOverlay->Rewind(true);
    rvSpinner->Rewind(true);
  }
  rvIconImage->object().SetActive(ready);
}

void CardView::OnVideoLoaded(bool loaded) {
  if (!loaded) {
    ShowVideoReady(false);
    return;
  }
  const Promise overlay = rvDisabledOverlay->Play(true, true);
  const Promise spinner = rvSpinner->Play(true, true);
  Promise::All({overlay, spinner}).Then(this, [this] {
    // Availability is asked again because the video may have gone while the two animations played.
    if (core::CorvaneMediator::IsRewardedVideoAvailable()) rvIconImage->object().SetActive(true);
  });
}

void CardView::SetScale(float scale) {
  object().SetLocalScale(scale);
}

void CardView::SetInteractable(bool interactable) {
  backCardButton->interactable = interactable;
}

void CardView::SetTutorialEnabled(bool enabled) {
  tutorialTransform->SetActive(enabled);
}

void CardView::PlayIdleShake() {
  animator->SetTrigger(ShakeProperty);
}

void CardView::OnFlipMoment() {
  core::RequestSound("whoosh_ui");
  SetFlipped(true, false);
}

void CardView::OnPlayEffects() {
  if (effectsAnimator) effectsAnimator->object().SetActive(true);
}

void GoldCardView::OnSetFlipped(bool isFlipped) {
  // The shine is the opposite of the face: on while the back shows, off once the card is turned.
  if (effectsTransform) effectsTransform->SetActive(!isFlipped);
}

}  // namespace dorvent::liveops
