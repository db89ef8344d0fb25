/*
 * Builds an end screen step in which a pointer sweeps over five multiplier zones and a video
 * claims the reward. The controller on the root is the hub: the helpers fill in its meter, claim
 * button and continue button, and its OnDisplay event starts the pulsing amount and hides the
 * original continue button. The visible parts hang under a content node that starts at scale zero.
 * The finished step is handed to EndScreenManager as one of its features.
 */
#include <array>

#include "core/localization/localized.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/multipliers/breathe_effect.h"
#include "screens/multipliers/build_multipliers.h"
#include "screens/multipliers/finish_rv_multiplier_pointer_mover.h"
#include "screens/multipliers/finish_rv_multiplier_v2_controller.h"
#include "screens/multipliers/multiplier_bar.h"
#include "screens/multipliers/offer_buttons.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::screens {
namespace {

using Controller = FinishRVMultiplierV2Controller;

constexpr std::array<float, 5> kMultipliers{2, 3, 5, 3, 2};

void AddMeter(Controller& controller, const WinScreen& screen) {
  const MultiplierBar meter(AddMeterPlace(*controller.content, screen), kMultipliers);
  // Zones, markers, whole multipliers and confetti all run in the order of kMultipliers, so one
  // index picks the matching entry from each list. Zone 2, for example, goes with the multiplier
  // 5.
  controller.rewardMultiplierHolders = meter.zones;
  for (int zone = 0; zone < std::ssize(kMultipliers); ++zone) {
    controller.rewardMarkers.push_back(meter.Mark("Edge", {meter.RightEdgeOf(zone), 0}));
    controller.rewardMultipliers.push_back(TruncateToInt(kMultipliers[zone]));
    controller.claimEffects.push_back(
        ui::Confetti(*meter.zones[zone]).Centered({600, 600}).Hidden());
  }

  // The pointer stops 44 short of each end of the bar. The two end marks lie 12 lower than the top
  // mark and lean 12 degrees in opposite directions, which gives the mover three points of an arch
  // rather than a straight line.
  constexpr float kReach = MultiplierBar::kWidth / 2 - 44;
  constexpr float kLean = 12;
  constexpr float kDip = 12;
  auto& mover = controller.object().Add<FinishRVMultiplierPointerMover>();
  mover.pointer = meter.pointer;
  // A child of the pointer, so it moves and turns along with it.
  mover.rewardPointer = ui::Node(meter.pointer.object(), "Tip").Centered({}).At({0, 40});
  mover.startPoint = meter.Mark("Start", {-kReach, MultiplierBar::kPointerY - kDip});
  mover.endPoint = meter.Mark("End", {kReach, MultiplierBar::kPointerY - kDip});
  mover.maxPoint = meter.Mark("Top", {0, MultiplierBar::kPointerY});
  mover.startPoint->object().SetLocalRotation(Euler(0, 0, kLean));
  mover.endPoint->object().SetLocalRotation(Euler(0, 0, -kLean));
}

void AddClaim(Controller& controller, const WinScreen& screen) {
  const auto claim =
      AddClaimButton(*controller.content, screen, "WatchMultiplier", Localized("common.claim"));
  // Caption and amount share the button: both keep the same 190 and 50 at the sides, and differ in
  // the other two insets so that they don't overlap.
  ui::Widget(claim.label->object()).Stretched({190, 16, 50, 128});
  const auto amount = ui::Label(claim, "Amount", "", 84).Stretched({190, 72, 50, 24});
  controller.claimButton = *claim;
  controller.rewardText = amount;
  // The effect sits on the amount's own object, so the number pulses while the button around it
  // keeps its size.
  controller.OnDisplay.Add(amount.Add<BreatheEffect>(), &BreatheEffect::Play);

  // Starts at scale zero and takes no clicks.
  controller.disabledButton =
      AddClaimButton(*controller.content, screen, "NoVideo", Localized("adverts.no_video"))
          .Interactable(false)
          .Scaled(0);
}

void AddContinue(Controller& controller, const WinScreen& screen) {
  Object& original = screen.continueButton->object();
  // Takes the size and place of the original button, which is switched off when the step is
  // displayed, so the player sees one button in the same spot.
  const auto button = ui::TextButton(*controller.content, "Continue", "")
                          .Sized(ui::RectOf(original).size())
                          .At(ui::RectOf(original).anchoredPosition());
  controller.continueButton = *button;
  controller.continueText = button.label;
  controller.OnDisplay.Add(original, [&original] { original.SetActive(false); });
  button.OnClick(controller, [&controller, flow = screen.continueButton] {
    // The automatic click after a claim comes when this step is over, and is not for the next one.
    const bool laterStepIsUp = controller.endScreenFeature->Completed() &&
                               !EndScreenManager::Instance()->FeatureListExhausted();
    if (!laterStepIsUp) flow->OnClick();
  });
}

}  // namespace

void BuildFinishMeter(WinScreen& screen) {
  const auto root = ui::Node(*screen.offers, "FinishMeter");
  auto& controller = root.Add<Controller>();
  controller.canvas = root.Add<ui::Canvas>();
  controller.endScreenFeature = root.Add<EndScreenFeatureFinishRVMultiplierV2>();
  controller.uiScaleDuration = 0.25f;
  controller.buttonScaleDuration = 0.3f;
  controller.continueButtonDelay = 1;

  // Has to exist before the helpers below run, since they dereference it to place their widgets.
  controller.content = ui::Node(root, "Content").Scaled(0);
  controller._glowRewardDisplay =
      ui::Glow(AddMeterPlace(*controller.content, screen), 900, ui::kGold.WithAlpha(0.2f)).Hidden();
  AddMeter(controller, screen);
  AddClaim(controller, screen);
  AddContinue(controller, screen);

  // Placed under the root and not under content, so the coins are not scaled along with it.
  Object& coins = AddMeterPlace(root, screen);
  controller.coinAnimCanvas = coins.Add<ui::Canvas>();
  controller.coinAnim = CoinAnimScript::AddTo(coins);
  controller.coinTarget = ui::RectOf(*screen.rewardCoin);
  // Registered last, when everything the step uses has been wired up.
  Require<EndScreenManager>().features.push_back(controller.endScreenFeature);
}

}  // namespace dorvent::screens
