#include "bonus/knife_throw/build_knife_throw.h"

#include <array>

#include "bonus/knife_throw/add_knife.h"
#include "bonus/knife_throw/knife_counter.h"
#include "bonus/knife_throw/knife_throw_character.h"
#include "bonus/knife_throw/knive_throw_manager.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/movement/rotate.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "engine/ui/modifiers.h"
#include "gameplay/checkpoints/build_checkpoint.h"
#include "gameplay/course/rotate_coin.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

constexpr const char* kKnifeModel = "pickups/follower_knife";
/// Upright, its point up.
const ui::ModelPicture kKnifePicture{kKnifeModel, {0, 0, 30}};
constexpr std::array<const char*, 3> kCharacters{"course/throw_clown", "course/throw_pirate",
                                                 "course/throw_chef"};
/// Degrees a second, about the course's axis.
constexpr float kTargetTurn = 70;
/// In front of the board's face, so that the blade meets a rope before the board.
constexpr float kRopeDepth = -1;
constexpr float kCounterFadeSeconds = 0.3f;
/// Wider than it looks, so that a knife that grazes it cuts it.
const Vec3 kRopeReach(1.1f, 1, 0.5f);
/// From the hub: the characters' hands, and the pegs on the rim that the ropes are tied to.
constexpr std::array<Vec2, 2> kHands{{{-1.15f, 1.65f}, {1.15f, 1.65f}}};
constexpr float kPegRadius = 5.25f;
const Vec3 kBoardSize(11, 11, 0.6f);
/// The character's waist, a little in front of the board.
const Vec3 kWaist(0, -0.4f, -1.1f);
constexpr float kPickupReach = 1.3f;
constexpr float kPickupScale = 1.6f;
constexpr float kCountSize = 1.2f;
const Vec3 kCountPlace(0, 1.9f, 0);
const Vec2 kPanelSize(860, 1060);

/// A count that belongs to the run, and so shows once it has started; `shown` is faded.
void FadeInAtLevelStart(Object& shown) {
  core::Listen(shown, Events().OnLevelStart).OnRaiseEmpty.Add(shown, [&shown] {
    ui::TweenFade(*shown.GetComponent<ui::Group>(), 1, kCounterFadeSeconds);
  });
}

Object& AddRope(Object& target, Vec2 hand) {
  const Vec2 peg = glm::normalize(hand) * kPegRadius;
  const float length = glm::distance(hand, peg);
  const Quat along(kUp, Vec3(glm::normalize(peg - hand), 0));
  Object& rope = target.AddChild("Rope").SetTag(gameplay::tags::kRope);
  rope.SetLocalPosition(Vec3(hand, kRopeDepth)).SetLocalRotation(along);
  rope.SetLayer(core::layer::kSafeSpot);
  rope.Add<BoxCollider>(kRopeReach * Vec3(1, length, 1), kUp * length / 2.0f);
  SpawnModel(rope, "course/throw_rope").SetLocalScale({1, length, 1});
  return rope;
}

KnifeThrowCharacter& AddCharacter(Object& target, const char* model) {
  Object& holder = target.AddChild("Character").SetLocalPosition(kWaist);
  SpawnModel(holder, model).SetLocalPosition(-kWaist + Vec3(0, 0, kWaist.z));
  auto& character = holder.Add<KnifeThrowCharacter>();
  character._center = SpawnModel(holder, "course/throw_strap");
  return character;
}

/// Turns about its hub, which the end places at the wheel's.
Object& BuildTarget(Object& end, KniveThrowManager& manager) {
  Object& target = SpawnModel(end, "course/wheel_stand").SetLocalPosition(gameplay::kThrowingHub);
  Object& turning = target.AddChild("KnivesThrowTarget");
  auto& rotate = turning.Add<core::Rotate>();
  rotate.eulerAngles = kForward * -kTargetTurn;
  rotate.speed = 1;
  // Moved by its transform, it is one kinematic body rather than pieces of scenery that jump.
  turning.Add<RigidBody>().SetKinematic();

  Object& board = SpawnModel(turning, "course/throw_board");
  board.SetTag(gameplay::tags::kKnivesThrowTarget).SetLayer(core::layer::kSafeSpot);
  board.Add<BoxCollider>(kBoardSize, kForward * (kBoardSize.z / 2 - 0.45f));

  manager._ropeHandlers.clear();
  for (const Vec2& hand : kHands) {
    manager._ropeHandlers.emplace_back(AddRope(turning, hand));
  }
  manager._characters.clear();
  Object& confetti = gameplay::AddConfetti(turning, kWaist);
  for (const char* model : kCharacters) {
    auto& character = AddCharacter(turning, model);
    character.OnFreed.Add(confetti, [&confetti] {
      confetti.SetActive(true);
      core::RequestSound("unlock");
    });
    manager._characters.emplace_back(character);
  }
  return turning;
}

/// The knife-throw end, in a level that has it and in the first finish built in the scene.
Object* AddKnifeThrowEnd(Object& finish) {
  const auto manager = KniveThrowManager::Instance();
  if (!KniveThrowManager::IsActive() || !manager || manager->_spinWheelEndgameKnifeControll) {
    return nullptr;
  }
  auto& control = gameplay::AddThrowingEnd(
      finish, [&manager = *manager](Object& end) -> Object& { return BuildTarget(end, manager); });
  manager->_spinWheelEndgameKnifeControll = control;
  manager->AttachTarget();
  control.OnKnifeThrown.Add(*manager, &KniveThrowManager::UseKnife);
  return control.object().parent();
}

Template KnifePickup() {
  return {"KnifePickup", [](Object& root) {
            // The finish is chosen only as the level is built.
            if (!KniveThrowManager::IsActive()) {
              root.SetActive(false);
              return;
            }
            root.SetTag(gameplay::tags::kAddKnife).SetLayer(core::layer::kSensor);
            root.Add<SphereCollider>(kPickupReach).SetTrigger();
            auto& spares = root.Add<AddKnife>();
            // The start screen frames the course ahead up to its edges, where it would be cut.
            const auto count = ui::WorldLabel(root, "Count", "", kCountSize)
                                   .Hidden()
                                   .Faded(Values().gameStarted.Value ? 1 : 0);
            FadeInAtLevelStart(count.object().SetLocalPosition(kCountPlace));
            spares.count = count.object().GetComponentInChildren<ui::Text>();
            Object& knife = SpawnModel(root, kKnifeModel).SetLocalScale(kPickupScale);
            knife.Add<gameplay::rotateCoin>();
            root.Add<ParticleSystem>(ParticleSettings{.rate = 6,
                                                      .looping = true,
                                                      .radius = 1.1f,
                                                      .speed = {0.2f, 0.6f},
                                                      .look = ParticleLook::Spark,
                                                      .size = {0.3f, 0.6f},
                                                      .colors = {kWhite, Color::Hex(0xc9ecff)}});
          }};
}

void BuildCounter(Object& hud) {
  const auto canvas = ui::ScreenCanvas(hud, "KnifeCounterCanvas", gameplay::order::kHud);
  // Part of the run's display: the start screen's badges stand where it does.
  const auto shown = ui::Node(canvas, "Shown").Stretched().Faded(0);
  FadeInAtLevelStart(shown.object());
  // A knife fills only the middle of its square picture, so that the pictures overlap.
  const auto row = ui::Row(shown, "KnifeCounter", -KnifeCounter::kIconSize.x / 2)
                       .Padded({10, 5, 10, 5})
                       .FittingContent()
                       .Pivot(ui::kTopLeft)
                       .At(ui::kTopLeft, {40, -540})
                       .Sized({0, 130});
  const auto plate =
      ui::Box(row, "Plate", ui::kInk.WithAlpha(0.45f), ui::kRound).Stretched().Hidden();
  plate.Add<ui::OutsideLayout>();
  auto& counter = row.object().Add<KnifeCounter>();
  counter._knifeIcon = kKnifePicture;
  counter.plate = plate.object();
}

Object& BuildOffer(KniveThrowManager& manager, bool madeOver) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(madeOver ? "ExtraThrowUIMakeover" : "ExtraThrow",
                                       gameplay::order::kOffer, theme);
  ui::Dimmer(canvas, 0.7f);
  const auto panel = ui::Panel(canvas, "Panel").Centered(kPanelSize).At({0, 60});
  ui::Title(panel, Localized("knife_throw.title"), ui::kOrange);
  ui::Rays(panel, 900, ui::kGold.WithAlpha(0.25f)).At({0, 150});
  ui::Glow(panel, 600, kWhite.WithAlpha(0.5f)).At({0, 150});
  ui::Picture(panel, "Knife", ui::ModelPicture{kKnifeModel, {0, 0, -30}}, 380)
      .At({0, 150})
      .Bobbing(10);
  ui::Paragraph(panel, "Text", Localized("knife_throw.text"), 50).Sized({740, 150}).At({0, -190});
  const auto take = Localized("knife_throw.take");
  const auto button = Remote().KnivesThrowConfig.UseRV
                          ? ui::VideoButton(panel, "GetExtraThrow", take)
                          : ui::TextButton(panel, "GetExtraThrow", take, ui::kGreen);
  button.Sized({560, 150})
      .At(ui::kBottom, {0, 110})
      .OnClick(manager, &KniveThrowManager::AcceptedExtraThrow);
  ui::LinkButton(canvas, "NoThanksExtraThrow", Localized("common.no_thanks"))
      .Sized({420, 100})
      .At({0, -kPanelSize.y / 2 - 10})
      .OnClick(manager, &KniveThrowManager::RefusedExtraThrow);
  canvas.object().SetActive(false);
  return canvas;
}

}  // namespace

void BuildKnifeThrow(GameScene& scene) {
  if (!Remote().KnivesThrowConfig.Enabled) return;
  auto& manager = scene.AddManager<KniveThrowManager>("KniveThrowManager");
  manager._extraThrowCanvas = BuildOffer(manager, /*madeOver=*/false);
  manager._extraThrowCanvasUIMakeover = BuildOffer(manager, /*madeOver=*/true);
  BuildCounter(scene.hud);

  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  generator.knifePickup = KnifePickup();
  generator.finish = gameplay::FinishTemplate(AddKnifeThrowEnd);

  Events().OnGetExtraThrowPlayed.OnRaiseEmpty.Add(manager, [&manager] {
    manager.AddKnife();
    manager.PrepareNextKnife();
  });
}

}  // namespace dorvent::bonus
