/*
 * Builds the offer of a shield and wires it up, or does nothing when the feature is off. A bubble
 * drifts in a band above the knife; a tap on it opens a popup whose two buttons go to the
 * controller's Accept and Reject. The controller holds the flow, and the mover handles the
 * bubble's motion. What should happen on a pop, a revive and a break is added here to the
 * controller's action lists, while game events start the bubble and tell the controller that the
 * level has begun.
 */
#include "bonus/flying_shield/build_flying_shield.h"

#include "bonus/flying_shield/flying_shield_bubble_mover.h"
#include "bonus/flying_shield/flying_shield_controller.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/physics/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "gameplay/checkpoints/check_point_restart.h"

namespace dorvent::bonus {
namespace {

constexpr float kBubbleSize = 250;
/// The band it drifts in, from the middle of the screen: under the level's title and progress,
/// above the coin bubble's area, between the columns of badges and clear of the knife.
const Vec2 kBandSize{640, 320};
const Vec2 kBandCentre{0, 370};
constexpr float kPaidRestartDelay = 0.5f;
const Color kShieldBlue = Color::Hex(0x4fc3ff);

// The pop swells to 1.35 by 0.18 seconds and shrinks to 0 by 0.45, so nothing of the shell is left
// when the clip ends at 0.5.
AnimatorController PopAnimations() {
  return AnimatorController()
      .State("Idle", AnimationClip(0.1f))
      .State("Pop", AnimationClip(0.5f).Scale(
                        "", {{0, 1}, {0.18f, 1.35f, Ease::OutQuad}, {0.45f, 0, Ease::InQuad}}));
}

/// Child 0 bursts on a pop; children 1 and 2 are hidden at once.
Object& BuildBubble(Object& border, FlyingShieldController& controller) {
  const auto bubble = ui::Node(border, "Bubble").Centered(Vec2(kBubbleSize)).Hidden();
  // Everything that is to burst together hangs under this one node, which has to stay the bubble's
  // first child.
  const auto shell = ui::Node(bubble, "Shell").Stretched();
  ui::Glow(shell, kBubbleSize * 1.6f, kShieldBlue.WithAlpha(0.8f));
  ui::Box(shell, "Skin", kShieldBlue.WithAlpha(0.5f), ui::kRound).Stretched();
  ui::Frame(shell, "Edge", kWhite, 10, ui::kRound).Stretched();
  ui::Picture(shell, "Shield", "🛡", kBubbleSize * 0.62f).Bobbing(6);
  ui::Box(shell, "Shine", kWhite.WithAlpha(0.7f), 30).Sized({70, 40}).At({-72, 82}).Rotated(35);
  // Sits on the shell and not on the bubble, because the bubble's own rect is the one given to the
  // mover.
  shell.Add<Animator>(PopAnimations());
  // The order counts: these two have to follow the shell directly to be children 1 and 2. The tap
  // area comes after them.
  ui::Sparkles(bubble, ui::kGold).Named("Twinkle");
  ui::Glow(bubble, kBubbleSize * 0.9f, kWhite.WithAlpha(0.25f)).Named("Halo");
  ui::TapArea(bubble, "ShieldBubble").OnClick(controller, &FlyingShieldController::DisplayPopup);
  return bubble;
}

void BuildPopup(FlyingShieldController& controller) {
  const auto canvas = ui::ScreenCanvas("FlyingShieldPopup", gameplay::order::kPopup);
  controller.popupCanvas = *canvas;
  const auto popup = ui::Node(canvas, "ShieldPopup").Stretched();
  ui::Dimmer(popup, 0.7f);
  const auto panel = ui::Panel(popup, "Panel").Centered({860, 1000}).At({0, 60});
  ui::Title(panel, Localized("shield.title"), kShieldBlue);
  ui::Rays(panel, 900, kShieldBlue.WithAlpha(0.25f)).At({0, 120});
  ui::Glow(panel, 620, kShieldBlue.WithAlpha(0.5f)).At({0, 120});
  ui::Picture(panel, "Shield", "🛡", 380).At({0, 120}).Pulsing(0.05f);
  ui::Sparkles(panel, kWhite).At({0, 120});
  ui::Paragraph(panel, "Text", Localized("shield.text"), 50).Sized({800, 140}).At({0, -170});
  controller.accept = ui::VideoButton(panel, "GetShield", Localized("shield.take"))
                          .Sized({560, 150})
                          .At(ui::kBottom, {0, 110})
                          .OnClick(controller, &FlyingShieldController::Accept)
                          .object();
  // A child of the popup, not of the panel, so it is placed from the middle of the screen. The
  // panel reaches down to 60 - 500 = -440, which puts the link 120 below its edge.
  controller.reject = ui::LinkButton(popup, "NoThanks", Localized("common.no_thanks"))
                          .At({0, -560})
                          .OnClick(controller, &FlyingShieldController::Reject)
                          .object();
  controller.popup = popup;
}

Template ShieldModel() {
  return {"Shield", [](Object& root) {
            SpawnModel(root, "effects/shield");
            // Shards of the shell that fly off as it breaks.
            Object& burst = root.AddChild("Burst");
            // Inactive at first, so that making the shield does not set off the burst.
            burst.SetActive(false);
            burst.Add<ParticleSystem>(ParticleSettings{.burst = 60,
                                                       .radius = 1.5f,
                                                       .cone = 180,
                                                       .speed = {4, 9},
                                                       .lifetime = {0.3f, 0.5f},
                                                       .drag = 0.9f,
                                                       .look = ParticleLook::Spark,
                                                       .size = {0.25f, 0.5f},
                                                       .colors = {kShieldBlue, kWhite}});
          }};
}

/// Holds a knife that comes back at the start of the level.
Template ReviveBlock() {
  return {"StartReviveBlock", [](Object& root) {
            root.SetLayer(core::layer::kSafeSpot);
            // Left solid, with no trigger set, so that the knife can rest on it. The kinematic
            // body keeps gravity and the knife's weight from moving it.
            root.Add<BoxCollider>(Vec3(1.2f, 0.4f, 1.2f));
            root.Add<RigidBody>().SetKinematic();
          }};
}

// Starts the level without a tap on the menu. The check on gameStarted keeps a level that is
// already running from being started twice, and the flag is set before the event so that listeners
// find the game started. The event also reaches the controller's own OnLevelStart.
void StartLevelAtOnce(Object& menu) {
  if (Values().gameStarted.Value) return;
  Values().gameStarted.SetMyValue(true);
  Events().OnLevelStart.RaiseEmpty();
  menu.SetActive(false);
}

}  // namespace

void BuildFlyingShield(GameScene& scene) {
  if (!FeatureManager::Config().FlyingShield.IsEnabled()) return;
  const auto canvas = ui::ScreenCanvas("FlyingShield", gameplay::order::kMenu + 1);
  // Off the canvas, which is hidden whenever there is no offer.
  Object& holder = NewObject("FlyingShieldController");
  auto& controller = holder.Add<FlyingShieldController>();
  auto& mover = holder.Add<FlyingShieldBubbleMover>();
  // The mover and the controller share one holder, and the controller reaches the bubble through
  // this handle. Both are filled in here before any event is listened to.
  controller.canvas = *canvas;
  controller._bubbleHandler = mover;
  controller.playerHolder = scene.knife;
  controller.shieldModel = ShieldModel();
  controller.startBlockReviver = ReviveBlock();

  // The limits keep the bubble's centre inside the border, so the border leaves room for the
  // wobble within the band.
  const Vec2 borderSize =
      kBandSize - Vec2(kBubbleSize * (FlyingShieldBubbleMover::kWobblePeak - 1));
  // Takes the wobble's growth off both dimensions of the band: a peak of 1.1, for instance, would
  // take off 250 * 0.1 = 25. A larger bubble or a stronger wobble therefore shrinks the border by
  // itself.
  const auto border = ui::Node(canvas, "Border").Centered(borderSize).At(kBandCentre);
  mover.border = border.rect();
  ui::Sparkles(border, kShieldBlue.WithAlpha(0.6f)).Named("Sparkles");
  mover.bubble = BuildBubble(border, controller).GetComponent<ui::Rect>();
  // In from the right, where no badges are in its way.
  mover.startPoint = {ui::Canvas::kReferenceSize.x / 2 + kBubbleSize, 0};
  // The middle of the border. The start lies level with it, a whole bubble's width beyond half the
  // reference width; as the bubble reaches only 125 from its centre, it begins fully outside a
  // screen of that width.
  mover.endPoint = {0, 0};
  BuildPopup(controller);

  // Added only in the mode where accepting starts the level. It hangs on the pop actions, so the
  // start waits until the controller runs them.
  if (FlyingShieldController::StartsLevelOnAccept()) {
    controller.bubblePopActions.Add(scene.menu, [&menu = scene.menu] { StartLevelAtOnce(menu); });
  }
  // Waits half a second, then puts the knife back at the restart's stored place and breaks the
  // shield. The restart is looked up when the delay ends, not while building, so one that appears
  // later is still found. Without one the knife is not moved, but the shield breaks all the same.
  controller.reviveActions.Add(controller, [&controller] {
    controller.CallAfter(kPaidRestartDelay, [&controller] {
      if (const auto restart = Find<gameplay::CheckPointRestart>()) {
        restart->PutKnifeAt(restart->knifePosition, restart->kniferRotation);
      }
      controller.BreakShield();
    });
  });
  // Holds the break animation back for ShieldScaleDuration, which is read from the config at the
  // time of the break.
  controller.shieldBreakActions.Add(controller, [&controller] {
    controller.CallAfter(controller.Config().ShieldScaleDuration,
                         [&controller] { controller.ShieldBreakAnimation(); });
  });
  // The bubble sets off once the game is initialized, so everything above has to be wired by then.
  core::Listen(Events().OnGameInitialized, controller, &FlyingShieldController::MoveBubble);
  core::Listen(Events().OnLevelStart, controller, &FlyingShieldController::OnLevelStart);
}

}  // namespace dorvent::bonus
