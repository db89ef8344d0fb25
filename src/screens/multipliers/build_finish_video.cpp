/*
 * Builds an end screen step with a pointer sliding over five multiplier zones, a button that
 * claims the reward through a video, and a late way to decline. ClaimFinishRV on the root ties it
 * together: its events stop the slider on a claim, and hide the panel with a sound on completion.
 * The panel starts hidden, and the step is passed to EndScreenManager as a feature.
 */
#include <array>

#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "screens/multipliers/build_multipliers.h"
#include "screens/multipliers/claim_finish_rv.h"
#include "screens/multipliers/multiplier_bar.h"
#include "screens/multipliers/multiplier_slider.h"
#include "screens/multipliers/offer_buttons.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::screens {
namespace {

constexpr std::array<float, 5> kMultipliers{2, 3, 4, 3, 2};

void AddMeter(ClaimFinishRV& claim, const WinScreen& screen) {
  constexpr float kReach = MultiplierBar::kWidth / 2 - 30;
  const MultiplierBar meter(AddMeterPlace(*claim.panel, screen), kMultipliers);
  for (int zone = 0; zone < std::ssize(kMultipliers); ++zone) {
    claim.multipliers.push_back(TruncateToInt(kMultipliers[zone]));
    // Dividers stand between zones, so the first zone adds none and five zones get four. Zone 1
    // puts its divider at the right edge of zone 0.
    if (zone == 0) continue;
    claim.dividers.push_back(meter.Mark("Divider", {meter.RightEdgeOf(zone - 1), 0}).object());
  }
  // The pointer starts exactly on the start mark, 30 in from the left end of the bar.
  meter.pointer.SetAnchoredPosition({-kReach, MultiplierBar::kPointerY});
  claim.slider = meter.pointer.object();

  auto& slider = claim.object().Add<MultiplierSlider>();
  // The claim and the slider component hold the same pointer object, so what one moves the other
  // can read.
  slider.slider = claim.slider;
  slider.startPoint = meter.Mark("Start", {-kReach, MultiplierBar::kPointerY}).object();
  slider.endPoint = meter.Mark("End", {kReach, MultiplierBar::kPointerY}).object();
  claim.onRVClaim.Add(slider, &MultiplierSlider::StopSlider);
}

void AddButtons(ClaimFinishRV& claim, const WinScreen& screen) {
  const auto watch = AddClaimButton(*claim.panel, screen, "WatchMultiplier", "")
                         .OnClick(claim, &ClaimFinishRV::Claim);
  // The button is made without a caption, and gets its text whenever the claim value changes.
  claim.claimValue.MyValueChanged.Add(watch.label, [label = watch.label](int amount) {
    label->SetText(Localized("win.claim", ui::WithThousands(amount)));
  });
  claim.disabledOverlay = ui::Chip(watch, "NoVideo", Localized("adverts.no_video"), ui::kRed)
                              .Sized({380, 72})
                              .At(ui::kTop, {})
                              .Hidden();

  // One press cancels the claim, runs the usual continue and hides this step, with the handlers
  // added in that order. It needs endScreenFeature, which is set before this helper is called.
  claim.continueButton = AddDeclineButton(*claim.panel, screen)
                             .OnClick(claim, &ClaimFinishRV::Cancel)
                             .OnClick(screen.continueButton, &ContinueButton::OnClick)
                             .OnClick(claim.endScreenFeature, &EndScreenFeature::DoHide)
                             .Hidden();
}

}  // namespace

void BuildFinishVideo(WinScreen& screen) {
  const auto root = ui::Node(*screen.offers, "FinishVideo");
  auto& claim = root.Add<ClaimFinishRV>();
  claim.endScreenFeature = root.Add<EndScreenFeatureFinishRV>();
  claim.originalContinue = screen.continueButton->object();
  // Both helpers dereference the panel, so it is created before they are called.
  claim.panel = ui::Node(root, "Panel").Hidden();
  AddMeter(claim, screen);
  AddButtons(claim, screen);
  claim.onRVComplete.Add(claim, [&claim] {
    claim.panel->SetActive(false);
    core::RequestSound("multiplier");
  });
  Require<EndScreenManager>().features.push_back(claim.endScreenFeature);
}

}  // namespace dorvent::screens
