/*
 * Builds three offers for the win screen, each under its own node in screen.offers: a bar with a
 * moving pointer, a dial with a needle, and a countdown for double cash. Each builder adds a
 * controlling component to its root, gives it handles to the parts it works on, and then ties the
 * buttons to it. The bar and the dial get a decline button that appears late. The countdown has
 * none, and takes a press of the win screen's own continue button as a refusal.
 */
#include <algorithm>

#include "core/config/remote_configuration.h"
#include "core/displays/write_ui_scriptable.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "screens/adverts/adds_manager.h"
#include "screens/adverts/rv_button_view.h"
#include "screens/analytics/tracking_in_game_events.h"
#include "screens/multipliers/build_multipliers.h"
#include "screens/multipliers/count_down_double_cash.h"
#include "screens/multipliers/gamified_rv_ui.h"
#include "screens/multipliers/meeter_multiplier_worker.h"
#include "screens/multipliers/meter_ui_handler.h"
#include "screens/multipliers/multiplier_bar.h"
#include "screens/multipliers/offer_buttons.h"
#include "screens/win/continue_button.h"
#include "screens/win/win_screen.h"

namespace dorvent::screens {
namespace {

using Tracking = TrackingInGameEvents;

constexpr float kDeclineDelay = 1.2f;
constexpr float kDialSize = 600;
constexpr float kZoneThickness = 104;
/// The degrees that the round end of a zone takes.
constexpr float kZoneEnd = 12.5f;

// The button is returned at once, still hidden, so that callers can add their click handlers
// before it appears. The delay runs on the offer component, and the callback keeps its own copy of
// the widget.
ui::ButtonWidget AddLateDecline(Component& offer, const WinScreen& screen) {
  const auto decline = AddDeclineButton(offer.object(), screen).Hidden();
  offer.CallAfter(kDeclineDelay, [decline] { decline.Hidden(false); });
  return decline;
}

/// The upper half of a ring, with a zone for each multiplier from right to left.
void AddDial(MeeterMultiplierWorker& worker, Object& place) {
  Object& dial = ui::Node(place, "Dial").Centered(Vec2(kDialSize)).At({0, -125});
  // The lowest and highest multiplier set the scale for the zone colours. The list must not be
  // empty, as minmax needs at least one element.
  const auto [least, most] = std::ranges::minmax(worker.multipliers);
  // All zones are equally wide: a range of 180 degrees with five multipliers gives each 36.
  const float span = (worker.maxAngle - worker.minAngle) / worker.multipliers.size();
  float start = worker.minAngle;
  for (const int multiplier : worker.multipliers) {
    // The round ends reach beyond the filled part, so the fill is shortened by one end on each
    // side and starts that much later. A zone of 36 degrees is filled for 11, beginning 12.5
    // degrees in.
    const auto zone = ui::Box(dial, "Zone", MultiplierColor(multiplier, least, most))
                          .Stretched()
                          .Filled(ui::Image::Fill::Anticlockwise, (span - 2 * kZoneEnd) / 360)
                          .Rotated(start + kZoneEnd);
    zone->shape = ui::Image::Shape::Ring;
    zone->thickness = kZoneThickness;
    // Points from the centre of the dial to the middle of the zone's band, halfway along its span.
    // The outer radius is 300 and half the thickness 52, so the label sits at a distance of 248.
    const Vec3 middle = Euler(0, 0, start + span / 2) * kUp * (kDialSize - kZoneThickness) / 2.0f;
    ui::Label(dial, "Multiplier", fmt::format("x{}", multiplier), 56).Sized({130, 80}).At(middle);
    start += span;
  }
  // The hand is set off upwards from the needle's own centre, so turning the needle node swings
  // the hand around the hub.
  const auto needle = ui::Node(dial, "Needle");
  ui::Box(needle, "Hand", kWhite, ui::kRound).Centered({22, 210}).At({0, 92}).Outlined(6, ui::kInk);
  ui::Box(needle, "Hub", kWhite, ui::kRound).Centered({64, 64}).Outlined(7, ui::kInk);
  worker.rotatingNeedle = needle;
}

}  // namespace

void BuildGamifiedBar(WinScreen& screen) {
  const auto root = ui::Node(*screen.offers, "GamifiedBar");
  auto& bar = root.Add<GamifiedRVUI>();
  const MultiplierBar meter(AddMeterPlace(root, screen), Remote().GamifiedRewardConfig.Rewards);
  bar._content = root;
  bar._bar = meter.bar;
  bar._arrow = meter.pointer;
  bar._rewardTexts = meter.labels;
  bar._moveSpeed = 700;
  bar._continueButton = screen.continueButton->object().GetComponent<ui::Button>();

  const auto watch = AddClaimButton(root, screen, "WatchMultiplier", "")
                         .OnClick(bar, &GamifiedRVUI::OnRewardedButtonClick);
  RvButton::AddTo(watch);
  bar._scoreText = watch.label;
  watch.label->object().Add<core::WriteUIScriptable>(*watch.label, Values().inGameScore,
                                                     LocalizedString("win.multiply") + " ");
  AddLateDecline(bar, screen).OnClick(bar, &GamifiedRVUI::OnNoThanksClicked);
}

void BuildNeedleMeter(WinScreen& screen) {
  Tracking& tracking = *Tracking::Instance();
  const auto root = ui::Node(*screen.offers, "NeedleMeter");
  auto& worker = root.Add<MeeterMultiplierWorker>();
  // Must be set before AddDial, which takes the number, width and colours of the zones from this
  // list.
  worker.multipliers = {2, 3, 4, 3, 2};
  AddDial(worker, AddMeterPlace(root, screen));

  // The video button and its way out come and go together.
  auto& offer = ui::Node(root, "Offer").Add<MeterUIHandler>();
  // The offer's own object stands for the video button, since it also holds the late decline
  // button; switching it off hides both.
  offer.rwButton = offer.object();
  offer.continueButton = screen.continueButton->object();
  worker.scoreText = AddClaimButton(offer.object(), screen, "WatchMultiplier", "")
                         .OnClick(tracking, &Tracking::OnMeterRVClicked)
                         .OnClick(worker, &MeeterMultiplierWorker::OnMultiplierChoosen)
                         .OnClick(offer, &MeterUIHandler::ONSuccessDelayed)
                         .label;
  // Declining runs the same method as the win screen's continue button, after the refusal has been
  // given to tracking.
  AddLateDecline(offer, screen)
      .OnClick(tracking, &Tracking::OnMeterRVNOThanksClicked)
      .OnClick(screen.continueButton, &ContinueButton::OnClick);
  worker.onFinished.Add(offer, [&offer] { offer.object().SetActive(false); });
  // Comes last, when both of the offer's handles are set and its buttons are in place.
  offer.OnSuccess();
}

void BuildDoubleCash(WinScreen& screen) {
  constexpr float kAdmireSeconds = 1;
  Tracking& tracking = *Tracking::Instance();
  const auto root = ui::Node(*screen.offers, "DoubleCash");
  auto& countDown = root.Add<CountDownDoubleCash>();

  const auto ring = ui::Ring(AddMeterPlace(root, screen), "Time").Centered({280, 280}).At({0, 0});
  ring.label->format.size = 110;
  countDown.multipler_text = ring.label;
  // The ring widget is captured by value because the local one is gone by the time the countdown
  // ticks.
  countDown.onTick.Add(countDown, [ring](float left) { ring.Value(left); });

  AddClaimButton(root, screen, "WatchMultiplier", Localized("win.multiply"))
      .OnClick(tracking, &Tracking::AcceptedExtraMoneyMultiplier)
      .OnClick(countDown, &CountDownDoubleCash::DoubleChoosen)
      .OnClick(AddsManager::Instance(),
               [] { AddsManager::Instance()->ShowRewardedAd(AddsManager::kDoubleMoney); });
  const Handle<ContinueButton> flow = screen.continueButton;
  // Continuing counts as a refusal only while the countdown's object is still active. Once that
  // has been switched off, the same press reports nothing.
  flow->object().GetComponent<ui::Button>()->onClick.Add(countDown, [&countDown, &tracking] {
    if (countDown.object().activeSelf()) tracking.DeclinedExtraMoneyMultiplier();
  });
  // When the double money has been played, the flow moves on by itself, one second later, so the
  // player needs no second press.
  core::Listen(Events().OnDoubleMoneyPlayed, *flow, &ContinueButton::OnClick).delay =
      kAdmireSeconds;
  // Started only after the text and the tick listener are in place, so that no tick goes unseen.
  countDown.StartCountDown();
}

}  // namespace dorvent::screens
