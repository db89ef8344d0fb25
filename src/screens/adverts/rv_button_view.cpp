/*
 * Keeps the look of a video button in step with whether a rewarded video is loaded. AddTo builds
 * the overlay and the ring and stores their handles. From then on OnEnable sets the look from the
 * mediator's present answer, and a subscription passes each later change to OnRewardedVideoLoaded
 * until OnDisable ends it.
 */
#include "screens/adverts/rv_button_view.h"

#include "core/adverts/corvane_mediator.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"

namespace dorvent::screens {

using core::CorvaneMediator;

RvButton& RvButton::AddTo(const ui::ButtonWidget& widget) {
  Handle<RvButton> view;
  // OnEnable dereferences the overlay, the spinner and the icon, so a part added here needs its
  // handle filled inside the same block.
  Assemble([&] {
    view = widget.Add<RvButton>();
    view->button = *widget;
    view->text = widget.label;
    view->rvIconImage = widget.icon;
    // Both views start shown, and are played away when a video arrives.
    auto& fade = ui::Box(widget, "NotLoaded", ui::kSlate.WithAlpha(0.7f), 48)
                     .Stretched()
                     .Add<core::FadeAnimationView>();
    std::swap(fade.from, fade.to);
    view->rvDisabledOverlay = fade;
    const auto spinner = ui::Node(widget, "Spinner").Sized({96, 96}).At(ui::kMiddleLeft, {96, 6});
    ui::Ring(spinner, "Ring", kWhite).Sized({96, 96}).Value(0.3f).Spinning(-300);
    auto& shrink = spinner.Add<core::UiScaleAnimationView>();
    std::swap(shrink.fromMultiplier, shrink.toMultiplier);
    view->rvSpinner = shrink;
  });
  return *view;
}

void RvButton::SetText(ui::Words words) {
  text->SetText(std::move(words));
}

void RvButton::OnRewardedVideoLoaded(bool isRewardedVideoLoaded) {
  if (isRewardedVideoLoaded) {
    // The icon waits for both animations, so it does not appear while the spinner is still
    // shrinking.
    Promise::All({rvSpinner->Play(true, true), rvDisabledOverlay->Play(true, true)})
        .Then(this, [this] { rvIconImage->object().SetActive(true); });
    return;
  }
  rvDisabledOverlay->Rewind(true);
  rvSpinner->Rewind(true);
  rvIconImage->object().SetActive(false);
}

void RvButton::OnEnable() {
  // The answer may have changed while the button was disabled and unsubscribed, so it is asked for
  // afresh and applied without an animation.
  const bool loaded = CorvaneMediator::IsRewardedVideoAvailable();
  if (loaded) {
    rvDisabledOverlay->object().SetActive(false);
    rvSpinner->object().SetActive(false);
  } else {
    rvDisabledOverlay->Rewind(true);
  }
  rvIconImage->object().SetActive(loaded);
  CorvaneMediator::SubscribeOnRewardedVideoLoaded(
      *this, [this](bool isLoaded) { OnRewardedVideoLoaded(isLoaded); });
}

void RvButton::OnDisable() {
  CorvaneMediator::UnSubscribeOnRewardedVideoLoaded(*this);
}

}  // namespace dorvent::screens
