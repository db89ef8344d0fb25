/*
 * Puts together the flying boss: its template with body, face and shields, its health bar, the
 * indicator, the kill icon and the gift screen. The canvases are built once and handed to
 * FlyingBossManager, while the boss itself is only described by a template that the manager holds.
 * All of the manager's fields are filled before it is subscribed to the level's events, since
 * Setup and OnGameStart are called from there.
 */
#include "bonus/flying_boss/build_flying_boss.h"

#include "bonus/flying_boss/flying_boss.h"
#include "bonus/flying_boss/flying_boss_health_bar.h"
#include "bonus/flying_boss/flying_boss_manager.h"
#include "bonus/flying_boss/flying_boss_open_gift_screen.h"
#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "gameplay/level/level_generation.h"
#include "liveops/cards/build_choose_reward.h"
#include "liveops/giftbox/build_giftbox.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "liveops/giftbox/giftbox_settings_model.h"
#include "liveops/giftbox/giftbox_view.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"

namespace dorvent::bonus {
namespace {

const Color kBossPurple = Color::Hex(0x8a4dff);
const Color kShieldBlue = Color::Hex(0x7cc8ff);
const Color kShieldGold = Color::Hex(0xffd23f);
const ui::ModelPicture kGiftPicture{"pickups/gift", {18, -28, 0}};
const ui::ModelPicture kBossPicture{"flyers/boss", {4, 12, 0}};
/// The model is made at the size of an apple; the boss is half as big again.
constexpr float kBossScale = 1.5f;
// The radii include the scale already: 1.575 for the body, 2.4 for the inner shield and 3.075 for
// the outer one. They must keep this order for the shields to enclose the body.
constexpr float kBodyRadius = 1.05f * kBossScale;
constexpr float kFaceTilt = 15;
constexpr float kOuterShieldRadius = 2.05f * kBossScale;
constexpr float kInnerShieldRadius = 1.6f * kBossScale;
constexpr float kKillIconSize = 150;
constexpr float kCardScale = 1.45f;
/// Over the course and its counters, under the menu.
constexpr int kHudOrder = gameplay::order::kHud + 2;
/// Above the win screen, below the coin counter that the prizes fly into.
constexpr int kGiftOrder = gameplay::order::kPage + 2;

/// The boss's tuning, for the run.
struct BossTuning {
  BossTuning() {
    // Listed by rising MaxLevelLength, with a last entry large enough for very long courses.
    config.SpeedOverLevels = {
        {.MaxLevelLength = 120, .Curve = Curve::Between(0, 1, Ease::InQuad)},
        {.MaxLevelLength = 220, .Curve = Curve::Between(0, 1, Ease::InOutSine)},
        {.MaxLevelLength = 100000, .Curve = Curve::Between(0, 1)},
    };
    // Only a pointer into the shared catalogue, so the rewards are not this object's own.
    config.CoinRewards = &Shared<liveops::RewardCatalogue>().Category("FlyingBossCoins");
  }

  FlyingBossConfig config;
};

/// The wings beat and the body breathes, whatever the face does, and now and then it blinks.
AnimatorController BossAnimations() {
  // Six beats of 0.5 s make a clip of 3 s. The single blink shuts the lids from 2.72 s to 2.8 s
  // and has them open again at 2.9 s, before the loop starts over.
  constexpr int kBeats = 6;
  constexpr float kBeat = 0.5f;
  constexpr float kLength = kBeats * kBeat;
  constexpr float kBlink = kLength - 0.2f;
  /// The lids lie as lines over the eyes, and close by growing down over them.
  constexpr float kShut = 22;
  const Vec3 kDown{0, -0.34f, 0};
  Curve left;
  Curve right;
  Curve3 breath;
  // The count includes kBeats, so the last key, at 3 s, repeats the pose of the first and the loop
  // closes without a jump. The break then leaves out the half-beat key, which would lie past the
  // end at 3.25 s.
  for (int beat = 0; beat <= kBeats; ++beat) {
    const float start = static_cast<float>(beat) * kBeat;
    left.AddKey({start, -22, Ease::InOutSine});
    right.AddKey({start, 22, Ease::InOutSine});
    breath.AddKey({start, Vec3(1), Ease::InOutSine});
    if (beat == kBeats) break;
    // The wings turn about the same axis with opposite signs, so they rise and fall together. The
    // body is squashed at the same half beat.
    left.AddKey({start + kBeat / 2, 26, Ease::InOutSine});
    right.AddKey({start + kBeat / 2, -26, Ease::InOutSine});
    breath.AddKey({start + kBeat / 2, Vec3(1.04f, 0.96f, 1.04f), Ease::InOutSine});
  }
  const Curve3 lids{{0, Vec3(1)},
                    {kBlink - 0.08f, Vec3(1)},
                    {kBlink, Vec3(1, kShut, 1), Ease::InQuad},
                    {kBlink + 0.1f, Vec3(1), Ease::OutQuad}};
  // Has the key times and eases of the lids' scale, and the two must be changed together. Scale
  // alone would stretch the lids upward as well; the move down by 0.34 keeps the growth over the
  // eyes.
  const Curve3 lidsDown{{0, Vec3(0)},
                        {kBlink - 0.08f, Vec3(0)},
                        {kBlink, kDown, Ease::InQuad},
                        {kBlink + 0.1f, Vec3(0), Ease::OutQuad}};
  // The tracks find their parts by name, so the names have to match the parts of the boss model.
  // None of them drives a face object, which leaves those to BossReactionAnimator.
  return AnimatorController().State("Fly", AnimationClip(kLength)
                                               .Loop()
                                               .Turn("WingL", kForward, left)
                                               .Turn("WingR", kForward, right)
                                               .Stretch("Body", breath)
                                               .Stretch("Lids", lids)
                                               .Position("Lids", lidsDown));
}

// Does not play when enabled, so a burst built along with the boss stays quiet until it is
// started.
ParticleSettings Burst(Color color, int count, float radius) {
  return {.burst = count,
          .playOnEnable = false,
          .radius = radius,
          .cone = 180,
          .speed = {4, 9},
          .lifetime = {0.3f, 0.6f},
          .drag = 0.9f,
          .look = ParticleLook::Spark,
          .size = {0.25f, 0.5f},
          .colors = {color, kWhite}};
}

// A trigger reports contacts without pushing, so the knife is not thrown off by touching the boss
// or a shield.
Handle<SphereCollider> Sensor(Object& holder, float radius) {
  holder.SetLayer(core::layer::kSensor);
  auto& sensor = holder.Add<SphereCollider>(radius);
  sensor.SetTrigger();
  return sensor;
}

BossShield& AddShield(Object& model, std::string name, std::string_view look, float radius,
                      Color color) {
  Object& holder = model.AddChild(std::move(name));
  auto& shield = holder.Add<BossShield>();
  shield.Body = SpawnModel(holder, look);
  // Only the drawn body is scaled. The holder stays at scale 1, because the radius given to the
  // collider and the burst is scaled already and would otherwise grow twice.
  shield.Body->SetLocalScale(kBossScale);
  shield.Collider = Sensor(holder, radius);
  // Hangs on the holder beside the body, so hiding the body alone does not hide the burst.
  Object& burst = holder.AddChild("Burst");
  shield.DestroyEffect = burst.Add<ParticleSystem>(Burst(color, 70, radius));
  return shield;
}

// The bar is captured as a handle, so every boss made from this template uses the same one on the
// screen.
Template BossTemplate(Handle<FlyingBossHealthBar> bar) {
  return {"FlyingBoss", [bar](Object& root) {
            // Kinematic, so that code moves it and neither gravity nor a hit does.
            root.Add<RigidBody>().SetKinematic();
            auto& boss = root.Add<FlyingBoss>();
            boss.PlayerLayer = core::layer::kWholeKnife;
            boss.healthBar = bar;
            // Root, mover and model are nested, so a movement of one adds to that of the others.
            // The shields, the sensors and the bursts hang below the model and follow all three.
            Object& mover = root.AddChild("VerticalMover");
            boss.VerticalMover = mover;
            Object& model = mover.AddChild("Model");
            boss.Model = model;
            boss.ModelCollider = Sensor(model, kBodyRadius);

            Object& look = SpawnModel(model, "flyers/boss");
            // Its face turns up a little, to the camera that follows the knife from above.
            look.SetLocalRotation(Euler(kFaceTilt, 0, 0)).SetLocalScale(kBossScale);
            look.Add<Animator>(BossAnimations());
            auto& face = look.Add<BossReactionAnimator>();
            // Without a body part Mesh stays empty, and the flash then has no material to write
            // to.
            if (const auto body = look.FindChild("Body")) {
              face.Mesh = {body->GetComponent<MeshRenderer>()};
            }
            face.HappyFace = look.FindChild("FaceHappy");
            face.NeutralFace = look.FindChild("FaceNeutral");
            face.SadFace = look.FindChild("FaceSad");
            face.DeadFace = look.FindChild("FaceDead");
            face.SmileFace = look.FindChild("FaceGrin");
            boss.ReactionAnimator = look;

            // The second shield is the inner one and the first the outer, in the order in which a
            // knife from outside meets them.
            boss.SecondShield = AddShield(model, "InnerShield", "flyers/shield_inner",
                                          kInnerShieldRadius, kShieldGold);
            boss.FirstShield = AddShield(model, "OuterShield", "flyers/shield_outer",
                                         kOuterShieldRadius, kShieldBlue);
            boss.HitParticle =
                model.AddChild("HitBurst").Add<ParticleSystem>(Burst(kBossPurple, 40, kBodyRadius));
            // Begins as a copy of the common burst, and only the look, the speed and the lifetime
            // are changed.
            ParticleSettings kill = Burst(ui::kGold, 90, kBodyRadius);
            kill.look = ParticleLook::Star;
            kill.speed = {5, 11};
            kill.lifetime = {0.5f, 0.9f};
            boss.KillParticle = model.AddChild("KillBurst").Add<ParticleSystem>(kill);
          }};
}

FlyingBossHealthBar& BuildHealthBar() {
  const auto canvas = ui::ScreenCanvas("FlyingBossHealth", kHudOrder);
  auto& bar = canvas.Add<FlyingBossHealthBar>();
  bar.canvas = *canvas;
  const auto holder = ui::Node(canvas, "Follower").Centered({300, 80});
  bar.follower = holder.rect();
  ui::Box(holder, "Plate", ui::kInk.WithAlpha(0.75f), 26).Centered({290, 52}).At({20, 0});
  // Lies in exactly the same place as the health bar, which is added later and so drawn over it.
  const auto drain = ui::Bar(holder, "Drain", kWhite).Centered({230, 30}).At({38, 0});
  bar.damageSlider = *drain;
  const auto health = ui::Bar(holder, "Health", ui::kRed).Centered({230, 30}).At({38, 0});
  // The health bar's empty part is made clear, so the white drain bar shows through where health
  // has just been lost.
  health.track->color = kClear;
  bar.healthSlider = *health;
  ui::Picture(holder, "Icon", kBossPicture, 96).At({-118, 4});
  return bar;
}

/// Under the boss, which waits over the course ahead.
FlyingBossIndicator& BuildIndicator(Object& preStart) {
  const auto holder = ui::Node(preStart, "FlyingBossIndicator").Centered({620, 160}).At({0, -70});
  auto& indicator = holder.Add<FlyingBossIndicator>();
  ui::Chip(holder, "Caption", Localized("boss.indicator"), ui::kRed).Scaled(1.5f).Pulsing(0.05f);
  return indicator;
}

FlyingBossOpenGiftScreen& BuildGiftScreen(Object& hudIcon) {
  const auto canvas = ui::ScreenCanvas("FlyingBossGift", kGiftOrder);
  auto& screen = canvas.Add<FlyingBossOpenGiftScreen>();
  // The card asks to be tapped: it costs a video.
  screen.tapToOpenOnShow = true;
  screen.showLog = "FlyingBossOpenGiftScreen:ShowAndPlay";
  // Deeper than the gift box's: the win screen's texts lie right behind the title.
  liveops::AddOpenGiftStage(canvas, screen, hudIcon, 0.94f, kBossPurple.WithAlpha(0.3f));

  // The settings are a local copy, so the change below touches this screen alone.
  liveops::PickerSettings picker = liveops::PickerSettings::Boss();
  // The stage behind already darkens the screen, and a second dim would add to it.
  picker.dim = false;
  screen.chooseRewardView = liveops::BuildChooseRewardView(canvas, picker);
  screen.chooseRewardView->showNoThanks = true;
  // One card alone, so it can be large.
  screen.chooseRewardView->cardScale = kCardScale;
  // Both forms have the same text, so the title does not depend on the number of cards.
  screen.chooseRewardView->titleTextSingular = Localized("boss.gift_title");
  screen.chooseRewardView->titleTextPlural = Localized("boss.gift_title");

  liveops::FinishOpenGiftScreen(canvas, screen);
  return screen;
}

/// The boss's gift flies in as the gift box's does, and takes the gift box's timing.
void EnsureGiftboxManager(GameScene& scene) {
  // A controller that the gift box has already made is kept with its settings; a second one is
  // never added.
  if (liveops::GiftboxController::Instance()) return;
  auto& gifts = scene.AddManager<liveops::GiftboxController>("GiftboxController");
  gifts.giftboxSettingsModel = &Shared<liveops::GiftboxSettingsAsset>().settings;
  gifts.rewardHandler = Require<liveops::RewardHandler>();
}

}  // namespace

void BuildFlyingBoss(GameScene& scene) {
  if (!FeatureManager::Config().FlyingBoss.IsEnabled()) return;
  // Comes before the boss's own parts, whose gift relies on this controller.
  EnsureGiftboxManager(scene);
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  auto& manager = scene.AddManager<FlyingBossManager>("FlyingBossManager");
  manager.PlayerLevel = &Values().playerLevel;
  // The tuning lives in a shared object, so the pointer stays good after this function returns.
  manager.Config = &Shared<BossTuning>().config;
  manager.Player = scene.knife;
  // The address of the generator's list and not a copy, so points added when a level is generated
  // are seen.
  manager.CoursePoints = &generator.ChunkPoints;
  // The bar is built here, once, and not inside the template, where each boss would bring another.
  manager.BossPrefab = BossTemplate(BuildHealthBar());
  manager.BossIndicator = BuildIndicator(scene.preStart);

  const auto hud = ui::ScreenCanvas("FlyingBossHud", kHudOrder);
  manager.CameraCanvas = hud;
  // An empty node that only marks a place. The icon has the same size and stands on the same
  // canvas, so it fits the slot when it gets there.
  const auto slot =
      ui::Node(hud, "KillSlot").Centered(Vec2(kKillIconSize)).At(ui::kTopLeft, {110, -370});
  manager.MoveTarget = slot.rect();
  const auto icon = ui::Node(hud, "KillIcon").Centered(Vec2(kKillIconSize));
  ui::Glow(icon, 260, ui::kGold.WithAlpha(0.5f));
  manager.KillIconImage = *ui::Picture(icon, "Gift", kGiftPicture, kKillIconSize);
  manager.KillIcon = icon.rect();
  // Takes the same icon as the manager, so the icon has to be built first.
  manager.GiftScreen = BuildGiftScreen(icon);

  // Subscribed last, when the manager has everything that Setup may use. The manager is also the
  // owner of the subscription.
  generator.OnLevelGenerated.Add(manager, [&manager] { manager.Setup(); });
  core::Listen(Events().OnLevelStart, manager, &FlyingBossManager::OnGameStart);
}

}  // namespace dorvent::bonus
