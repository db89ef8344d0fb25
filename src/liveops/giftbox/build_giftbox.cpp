/*
 * Builds the gift box's interface in code and hands the parts to GiftboxController: the icon on
 * the run, the box with its animations, and one opening screen for each look. An opening screen is
 * made in layers, with AddOpenGiftStage laying the background and the box, then the picker of
 * cards, then FinishOpenGiftScreen putting the knife panel and the blocker on top. The icon has to
 * exist first, because both screens take it as the place the box flies in from. The canvases are
 * left inactive until they are needed.
 */
#include "liveops/giftbox/build_giftbox.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/localization/localized.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "engine/ui/tweens.h"
#include "liveops/cards/build_choose_reward.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "liveops/giftbox/giftbox_gameplay_screen.h"
#include "liveops/giftbox/giftbox_open_gift_screen.h"
#include "liveops/giftbox/giftbox_settings_model.h"
#include "liveops/giftbox/giftbox_view.h"
#include "liveops/rewards/reward_handler.h"

namespace dorvent::liveops {
namespace {

const ui::ModelPicture kGiftPicture{"pickups/gift", {18, -28, 0}};
constexpr float kBoxSize = 520;
constexpr float kIconSize = 150;
/// In line with the coin counter.
constexpr float kWinIconY = -120;
constexpr float kIconMoveSeconds = 0.3f;
/// Above the win screen, below the coin counter that the prizes fly into.
constexpr int kOpenGiftOrder = gameplay::order::kPage + 2;
constexpr int kHudOrder = gameplay::order::kEndScreen + 1;

// The pulse grows from 1 to 1.18 at 0.4 seconds and is back at 1 at 0.8, so the loop has no jump.
// The bool PulseProperty chooses between the two states.
AnimatorController PulseAnimations() {
  return AnimatorController()
      .State("Still", AnimationClip(0.1f))
      .State("Pulse", AnimationClip(0.8f).Loop().Scale(
                          "", {{0, 1}, {0.4f, 1.18f, Ease::InOutQuad}, {0.8f, 1, Ease::InOutQuad}}))
      .Switch(GiftboxGameplayScreen::PulseProperty, "Still", "Pulse");
}

/// The box breathes; popping shakes it harder and harder, squashes it, and bursts it.
AnimatorController BoxAnimations() {
  // The moment of the burst, from which the other keys are timed: the shake peaks at 0.70, the box
  // is largest at 0.75 as PopEvent fires, and it is gone at 0.87. It must stay above 0.55, or the
  // stretch key at kBurst - 0.1 would no longer follow the one at 0.45.
  constexpr float kBurst = 0.75f;
  // Pop runs on into Opened, which holds the box and its glow at scale 0. No connection leads back
  // to Idle.
  return AnimatorController()
      .State("Idle",
             AnimationClip(1.4f).Loop().Scale(
                 "Box", {{0, 1}, {0.7f, 1.04f, Ease::InOutQuad}, {1.4f, 1, Ease::InOutQuad}}))
      .State("Pop", AnimationClip(1.1f)
                        .Channel("shake", {{0, 2}, {kBurst - 0.05f, 16, Ease::InQuad}, {kBurst, 0}})
                        .Stretch("Box", {{0, Vec3(1)},
                                         {0.45f, Vec3(1.08f, 0.9f, 1), Ease::OutQuad},
                                         {kBurst - 0.1f, Vec3(0.86f, 1.14f, 1), Ease::InOutQuad},
                                         {kBurst, Vec3(1.3f), Ease::OutQuad},
                                         {kBurst + 0.12f, Vec3(0), Ease::InQuad}})
                        .Scale("Glow", {{0, 1}, {kBurst, 1.7f, Ease::InQuad}, {1.1f, 0}})
                        .Event(kBurst, GiftboxView::PopEvent))
      .State("Opened", AnimationClip(0.5f).Scale("Box", {{0, 0}}).Scale("Glow", {{0, 0}}))
      .Connect({.from = "Idle", .to = "Pop", .trigger = GiftboxView::PopProperty})
      .Connect({.from = "Pop", .to = "Opened", .atEnd = true});
}

void AddTrail(Object& box, GiftboxView& view) {
  const auto trail = ui::Node(box, "Trail").Hidden();
  auto& sparks = trail.Add<GiftTrail>();
  for (int i = 0; i < GiftTrail::kSparks; ++i) {
    // Sparks shrink and fade along the trail: the first is 150 wide and opaque, the second 138 at
    // 0.9, the third 126 at 0.8. Alpha reaches 0 at index 10, so a trail of more than ten sparks
    // would need gentler steps.
    const float size = 150 - 12.0f * static_cast<float>(i);
    const Color color =
        (i % 2 == 0 ? ui::kGold : kWhite).WithAlpha(1 - 0.1f * static_cast<float>(i));
    sparks.sparks.push_back(ui::Picture(trail, "Spark", ui::Icon::Sparkle, size).Colored(color));
  }
  view.trailRenderer = trail;
}

void AddPopParticles(Object& box, GiftboxView& view) {
  const auto burst = ui::Node(box, "Burst").Centered({1100, 1100});
  const auto confetti = ui::Confetti(burst);
  // The confetti is built together with the box, long before the pop, so it must not start merely
  // because its object is enabled.
  confetti->playsOnEnable = false;
  confetti->count = 70;
  const auto stars = ui::StarBurst(burst, 24);
  stars->seconds = 1.2f;
  view.popParticles = {confetti, stars};
}

GiftboxGameplayScreen& BuildHud() {
  const auto canvas = ui::ScreenCanvas("GiftboxHud", kHudOrder);
  auto& screen = canvas.Add<GiftboxGameplayScreen>();
  const auto slot =
      ui::Node(canvas, "GiftIcon").Centered(Vec2(kIconSize)).At(ui::kTopLeft, {110, -370});
  ui::Box(slot, "Plate", ui::kInk.WithAlpha(0.55f), ui::kRound).Stretched();
  ui::Glow(slot, 260, ui::kGold.WithAlpha(0.45f));
  screen.targetPosition = slot;
  screen.hudAnimator = slot.Add<Animator>(PulseAnimations());
  // The win screen's title stands where the run's bar did, and leaves the corner above it free.
  ui::Rect& place = slot.rect();
  // On success the icon rises from -370 to kWinIconY, -120. The tween is unscaled, so a slowed or
  // stopped game clock does not hold it up.
  core::Listen(place.object(), Events().OnGameSuccess).OnRaiseEmpty.Add(place, [&place] {
    ui::TweenAnchoredY(place, kWinIconY, kIconMoveSeconds).SetUnscaled();
  });
  // A child of the canvas and not of the icon's slot, since it starts its flight out on the
  // course. PlayPickup moves it under the slot once it has landed.
  screen.pickupImage = ui::Picture(canvas, "Pickup", kGiftPicture, kIconSize).Hidden();
  canvas.object().SetActive(false);
  return screen;
}

// Returns the holder rather than the panel, so the caller hides the sequence controller along with
// everything it animates. The knife's picture starts empty, because the prize is not known until a
// card is won.
Object& AddNewKnifePanel(Object& canvas, OpenGiftScreen& screen) {
  const auto holder = ui::Node(canvas, "NewKnife");
  const auto panel = ui::Panel(holder, "NewKnifePanel").Centered({760, 760}).At({0, 40});
  ui::Title(panel, Localized("shop.new_knife"), ui::kGold);
  ui::Rays(panel, 900, ui::kGold.WithAlpha(0.3f)).At({0, 20});
  const auto particles = ui::Sparkles(panel, ui::kGold);
  screen.newItemReceivedParticles = particles;
  screen.newItemReceivedImage = ui::Picture(panel, "Knife", {}, 460).At({0, 20}).Pulsing(0.04f);
  auto& grow = panel.Add<core::UiScaleAnimationView>();
  grow.duration = 0.3f;
  screen.newSkinPanel = holder.Add<core::AnimationSequenceController>();
  screen.newSkinPanel->sequence = {grow};
  return holder;
}

GiftboxOpenGiftScreen& BuildOpenGiftScreen(bool madeOver, Object& hudIcon) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas =
      ui::ScreenCanvas(madeOver ? "GiftboxUIMakeover" : "Giftbox", kOpenGiftOrder, theme);
  auto& screen = canvas.Add<GiftboxOpenGiftScreen>();
  // The made-over title has no band of its own, so the win screen's title must not show through it.
  AddOpenGiftStage(canvas, screen, hudIcon, madeOver ? 0.94f : 0.82f, ui::kGold.WithAlpha(0.22f));

  PickerSettings picker = PickerSettings::Giftbox();
  // The stage's background already dims what lies behind, and a second dimmer from the picker
  // would also cover the box.
  picker.dim = false;
  picker.theme = theme;
  screen.chooseRewardView = BuildChooseRewardView(canvas, picker);
  screen.chooseRewardView->showNoThanks = true;
  FinishOpenGiftScreen(canvas, screen);
  return screen;
}

}  // namespace

GiftboxView& BuildGiftboxView(Object& parent) {
  const auto root = ui::Node(parent, "GiftboxView").Centered(Vec2(kBoxSize));
  auto& view = root.Add<GiftboxView>();
  AddTrail(root, view);
  // The names Glow and Box are the ones that BoxAnimations addresses. Renaming either here without
  // changing the clips would leave their tracks without a target.
  ui::Glow(root, 760, ui::kGold.WithAlpha(0.55f)).Named("Glow");
  // Shaking works on this outer node while the clips scale the Box inside it, so the two motions
  // do not overwrite each other.
  const auto shake = ui::Node(root, "Shake");
  ui::Picture(shake, "Box", kGiftPicture, kBoxSize);
  view.shakeTransform = shake;
  view.shakeIntensity = 1;
  view.shakeSpeed = 55;
  AddPopParticles(root, view);
  auto& animator = root.Add<Animator>(BoxAnimations());
  // Passes the clip's shake curve on to the view as it plays. The view is captured by reference,
  // which holds because it sits on the same object as the animator.
  animator.BindChannel("shake", 0, [&view](float amount) { view.shakeAmount = amount; });
  animator.OnEvent(GiftboxView::PopEvent).Add(view, &GiftboxView::OnPop);
  view.animator = animator;
  return view;
}

void AddOpenGiftStage(Object& canvas, OpenGiftScreen& screen, Object& hudIcon, float dim,
                      Color rays) {
  const auto background = ui::Node(canvas, "Background").Faded(1);
  ui::Dimmer(background, dim);
  ui::Rays(background, 1600, rays).At({0, 120});
  screen.backgroundAnimation = background.Add<core::FadeAnimationView>();
  screen.backgroundAnimation->duration = 0.3f;

  // An empty marker for where the box ends its flight, as large as the box and centred on the
  // rays.
  screen.targetTransform = ui::Node(canvas, "BoxPlace").Centered(Vec2(kBoxSize)).At({0, 120});
  screen.giftboxView = BuildGiftboxView(canvas);
  screen.hudTransform = hudIcon;
}

void FinishOpenGiftScreen(Object& canvas, OpenGiftScreen& screen) {
  AddNewKnifePanel(canvas, screen).SetActive(false);
  // Fully transparent, yet it catches input while shown. It is made last so that it lies over the
  // cards and the knife panel.
  screen.blocker = ui::Box(canvas, "Blocker", kClear).Stretched().Blocking().Hidden();
  canvas.SetActive(false);
}

void BuildGiftbox(GameScene& scene) {
  if (!core::AbTestController::Giftbox() && !core::AbTestController::GiftBoxV2()) return;
  auto& controller = scene.AddManager<GiftboxController>("GiftboxController");
  controller.giftboxSettingsModel = &Shared<GiftboxSettingsAsset>().settings;
  controller.rewardHandler = Require<RewardHandler>();
  GiftboxGameplayScreen& hud = BuildHud();
  // The controller's OnCreate hooks up the pickers through the two screen handles and skips a null
  // one, so both must be set before it runs.
  controller.giftboxGameplayScreen = hud;
  controller.giftboxOpenGiftScreen = BuildOpenGiftScreen(false, hud.targetPosition->object());
  controller.uiMakeoverGiftboxOpenGiftScreen =
      BuildOpenGiftScreen(true, hud.targetPosition->object());
}

}  // namespace dorvent::liveops
