/*
 * Builds the pickup event's interface in code and hands it to the event's controller. For each of
 * the two looks there is a widget on the menu, a bar over the run and a screen for choosing a
 * reward, and all of them show the same progress bar from AddProgressView. Both looks are built up
 * front and start hidden. BuildPickupEvents ties them together, and adds nothing to the scene when
 * the event's tests are off. Views and screens keep a pointer to the shared settings, which must
 * outlive them.
 */
#include "liveops/pickup_events/build_pickup_events.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/features/ab_test_controller.h"
#include "core/localization/localized.h"
#include "engine/scene/shared.h"
#include "engine/ui/kit.h"
#include "liveops/cards/build_choose_reward.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/pickup_events/pickup_events_choose_reward_screen.h"
#include "liveops/pickup_events/pickup_events_controller.h"
#include "liveops/pickup_events/pickup_events_gameplay_screen.h"
#include "liveops/pickup_events/pickup_events_handler.h"
#include "liveops/pickup_events/pickup_events_main_menu_screen.h"
#include "liveops/pickup_events/pickup_events_progress_view.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"
#include "liveops/rewards/abstract_reward_handler.h"
#include "screens/makeover/look_switchers.h"
#include "screens/makeover/ui_makeover_manager.h"

namespace dorvent::liveops {
namespace {

// The bar hangs from the middle of its top edge, so the heights below say where that edge goes,
// and a taller bar grows downwards.
constexpr Vec2 kBarSize = {660, 176};
constexpr float kIconSize = 150;
constexpr float kTrackWidth = 420;
constexpr float kTrackHeight = 50;
constexpr float kFillInset = 6;
/// Under the level's heading on the menu; the mission's indicator moves the made-over one lower.
constexpr float kWidgetY = -490;
constexpr float kClassicWidgetY = -730;
/// Under the level's bar of the run.
constexpr float kGameplayBarY = -300;
/// Under the card, clear of the picker's title and its way out.
constexpr float kRewardBarY = -1215;
constexpr float kFlyingIconSize = 150;
// One step above the HUD, so that the bar and the flying pickup are drawn over it. The reward
// screen stands one step above the popups in the same way.
constexpr int kGameplayOrder = gameplay::order::kHud + 1;
constexpr int kRewardOrder = gameplay::order::kPopup + 1;

ui::Theme ThemeOf(bool madeOver) {
  return madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
}

/// The event's bar: the icon on a disc at its left, the title over a track whose fill is laid out
/// at full width, the count in the track.
PickupEventsProgressView& AddProgressView(Object& parent, std::string name, bool madeOver,
                                          const PickupEventsSettingsModel& settings) {
  // The made-over plate is see-through ink and needs no edge; the white classic one gets an ink
  // outline.
  const Color plate = madeOver ? ui::kInk.WithAlpha(0.72f) : kWhite;
  const auto bar = ui::Box(parent, std::move(name), plate, 48).Pivot({0.5f, 1}).Sized(kBarSize);
  if (!madeOver) bar.Outlined(6, ui::kInk);
  auto& view = bar.Add<PickupEventsProgressView>();
  view.settings = &settings;

  const auto disc = ui::Box(bar, "IconDisc", madeOver ? ui::kGold : ui::kMist, ui::kRound)
                        .Sized(Vec2(kIconSize + 20))
                        .At(ui::kMiddleLeft, {70, 0});
  if (madeOver) disc.Outlined(8, kWhite);
  view.eventIconImage = ui::Picture(disc, "Icon", {}, kIconSize);

  // Offset of the track's middle from the bar's: 330 - 210 - 36 = 84. The track then runs from
  // -126 to 294, which leaves 36 free at the right edge and the left side to the disc. The title
  // uses the same offset to line up with it.
  const float right = kBarSize.x / 2 - kTrackWidth / 2 - 36;
  const auto title = ui::Label(bar, "Title", "", 48).Sized({kTrackWidth, 64}).At({right, 36});
  // On the classic white plate an outline of the same ink would run the letters together.
  if (!madeOver) title.Plain(ui::kInk);
  view.titleText = title;

  const auto track =
      ui::Box(bar, "Track", madeOver ? kWhite.WithAlpha(0.25f) : ui::kMist, ui::kRound)
          .Sized({kTrackWidth, kTrackHeight})
          .At({right, -34});
  // Laid out full: the view measures this width once and narrows it from there.
  view.progressFillImage = ui::Box(track, "Fill", madeOver ? ui::kGold : ui::kGreen, ui::kRound)
                               .Pivot({0, 0.5f})
                               .Sized({kTrackWidth - 2 * kFillInset, kTrackHeight - 2 * kFillInset})
                               .At(ui::kMiddleLeft, {kFillInset, 0})
                               .rect();
  view.progressText = ui::Label(track, "Count", "0/0", 38).Stretched({8, 2});
  return view;
}

// The growing sits on `animated` and the sequence on `owner`, so a screen can play the entrance of
// one of its children. It starts at 0.6 of the size and takes a quarter of a second.
core::AnimationSequenceController& AddEntrance(Object& owner, Object& animated) {
  auto& grow = animated.Add<core::UiScaleAnimationView>();
  grow.fromMultiplier = 0.6f;
  grow.duration = 0.25f;
  auto& sequence = owner.Add<core::AnimationSequenceController>();
  sequence.sequence = {grow};
  return sequence;
}

PickupEventsMainMenuScreen& AddMainMenuScreen(Object& parent, bool madeOver,
                                              const PickupEventsSettingsModel& settings) {
  const auto root =
      ui::Node(parent, madeOver ? "PickupEventsUIMakeover" : "PickupEvents").Stretched().Hidden();
  ui::SetTheme(root, ThemeOf(madeOver));
  auto& screen = root.Add<PickupEventsMainMenuScreen>();
  // The first child is what makes room for the mission's indicator.
  const auto holder = ui::Node(root, "Widget")
                          .Pivot({0.5f, 1})
                          .Sized(kBarSize + Vec2(0, 70))
                          .At(ui::kTop, {0, madeOver ? kWidgetY : kClassicWidgetY});
  PickupEventsProgressView& view = AddProgressView(holder, "EventBar", madeOver, settings);
  ui::Widget(view.object()).At(ui::kTop, {0, 0});
  screen.pickupEventsProgressView = view;
  const auto timer = ui::Chip(holder, "Timer", "0h 0m 0s", ui::kInk).At(ui::kBottom, {0, 30});
  ui::Picture(timer, "Clock", "⏰", 54).At(ui::kMiddleLeft, {-10, 0});
  screen.timerText = timer;
  // Grows the holder and not the root, which is stretched over its parent, so the widget swells in
  // its own place.
  screen.animationSequenceController = AddEntrance(root, holder);
  return screen;
}

PickupEventsGameplayScreen& AddGameplayScreen(bool madeOver,
                                              const PickupEventsSettingsModel& settings) {
  const auto canvas = ui::ScreenCanvas(madeOver ? "PickupEventsBarUIMakeover" : "PickupEventsBar",
                                       kGameplayOrder, ThemeOf(madeOver));
  auto& screen = canvas.Add<PickupEventsGameplayScreen>();
  screen.settings = &settings;
  PickupEventsProgressView& view = AddProgressView(canvas, "EventBar", madeOver, settings);
  ui::Widget(view.object()).At(ui::kTop, {0, kGameplayBarY});
  screen.progressView = view;
  // The pickup flies to the icon on the bar's disc, so the bar has to be built before this.
  screen.pickupTarget = view.eventIconImage->object();
  // At the bottom left, so that a point of the screen is where it goes.
  screen.pickupImage =
      ui::Picture(canvas, "Pickup", {}, kFlyingIconSize).At(ui::kBottomLeft, {0, 0}).Hidden();
  canvas.object().SetActive(false);
  return screen;
}

PickupEventsChooseRewardScreen& AddChooseRewardScreen(bool madeOver,
                                                      const PickupEventsSettingsModel& settings) {
  const ui::Theme theme = ThemeOf(madeOver);
  const auto canvas = ui::ScreenCanvas(
      madeOver ? "PickupEventsRewardUIMakeover" : "PickupEventsReward", kRewardOrder, theme);
  auto& screen = canvas.Add<PickupEventsChooseRewardScreen>();
  screen.settings = &settings;
  // Added first so that it lies behind the rest of the screen, the made-over rays included.
  ui::Dimmer(canvas, 0.82f);
  if (madeOver) ui::Rays(canvas, 1600, ui::kGold.WithAlpha(0.22f)).At({0, 120});

  // The bar starts 84 below the top and is 176 high, so it ends at 260 of the 296 here. The space
  // above it is for the chip.
  const auto top =
      ui::Node(canvas, "EventProgress").Pivot({0.5f, 1}).Sized(kBarSize + Vec2(0, 120));
  ui::Widget(top).At(ui::kTop, {0, kRewardBarY});
  ui::Chip(top, "Complete", Localized("pickup_events.complete"), madeOver ? ui::kViolet : ui::kBlue)
      .Sized({300, 64})
      .At(ui::kTop, {0, -20})
      .Scaled(1.4f);
  PickupEventsProgressView& view = AddProgressView(top, "EventBar", madeOver, settings);
  ui::Widget(view.object()).At(ui::kTop, {0, -84});
  screen.progressView = view;
  screen.animationSequenceController = AddEntrance(canvas, top);

  // This screen has laid its own dimmer already; the picker's would darken the run a second time.
  PickerSettings picker = PickerSettings::Pickup();
  picker.dim = false;
  picker.theme = theme;
  screen.chooseRewardView = BuildChooseRewardView(canvas, picker);
  // In front of the cards' glow, which would wash out the event's progress.
  top.object().SetAsLastSibling();
  // Made after the progress was moved to the front, so it is the last child and covers both the
  // cards and the bar while it is up. It draws nothing itself.
  screen.blocker = ui::Box(canvas, "Blocker", kClear).Stretched().Blocking().Hidden();
  canvas.object().SetActive(false);
  return screen;
}

}  // namespace

// Either test is enough to switch the event on. With both off there is no controller in the scene,
// so code that looks for one must cope with finding none.
void BuildPickupEvents(GameScene& scene) {
  if (!core::AbTestController::PickupEvents() && !core::AbTestController::PickupEventsV2()) return;
  const PickupEventsSettingsModel& settings = Shared<PickupEventsSettingsAsset>().settings;
  auto& controller = scene.AddManager<PickupEventsController>("PickupEventsController");
  controller.settingsModel = &settings;
  controller.pickupEventsHandler = controller.object().Add<PickupEventsHandler>();
  // Both are looked up once, here, so the builders that add them have to run earlier. Inactive
  // objects count as well.
  controller.rewardHandler = Find<AbstractRewardHandler>(Inactive::Include);
  controller.notificationController = Find<NotificationController>(Inactive::Include);

  // The made-over widget lives on the made-over menu's events panel, which hides with the chrome.
  const auto manager = screens::UIMakeoverManager::Instance();
  // Null when there is no makeover manager or it has no events controller. The made-over widget
  // then goes under the scene's own events parent, beside the classic one.
  const Handle<screens::UIMakeoverEventsController> events =
      manager ? manager->eventsController : nullptr;
  controller.mainMenuScreen = AddMainMenuScreen(scene.events, false, settings);
  controller.UIMakeoverMainMenuScreen =
      AddMainMenuScreen(events ? events->object() : scene.events, true, settings);
  if (events) {
    // The two widgets join the controller's lists of old and new elements, each on the side of its
    // own look. A widget put in the wrong list would be handled as part of the other look.
    events->oldUIElements.push_back(controller.mainMenuScreen->object());
    events->newUIElements.push_back(controller.UIMakeoverMainMenuScreen->object());
    events->PickupEventsMainMenuScreen = controller.UIMakeoverMainMenuScreen;
  }
  // Unlike the menu widgets, these four screens have canvases of their own, so they need no parent
  // from the menu and are built the same way with or without the makeover's controller.
  controller.gameplayScreen = AddGameplayScreen(false, settings);
  controller.UIMakeoverGameplayScreen = AddGameplayScreen(true, settings);
  controller.chooseRewardScreen = AddChooseRewardScreen(false, settings);
  controller.UIMakeoverChooseRewardScreen = AddChooseRewardScreen(true, settings);
}

}  // namespace dorvent::liveops
