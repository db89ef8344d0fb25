/*
 * Builds the tap-tap minigame at both ends of a course: a thrower beside the knife at the start,
 * and a catcher, a pile of rocks and a chest past the finish. BuildTapTap makes the controller and
 * has PlaceThrower listen for new courses, while AddTapTapEnd hangs the closing scene under a
 * given finish and leaves it inactive. The parts talk through handles and game events, and a
 * success reported by either the controller or the closing scene ends in WinLevel.
 */
#include "bonus/tap_tap/build_tap_tap.h"

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "bonus/tap_tap/tap_tap_minigame_end.h"
#include "bonus/tap_tap/tap_tap_minigame_start.h"
#include "bonus/tap_tap/tap_tap_views.h"
#include "bonus/variants/starts_ab_test_check.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/physics/layers.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/template.h"
#include "engine/ui/rect.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/knife/knife_tuning.h"
#include "gameplay/level/level_generation.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/menu/coin_display.h"

namespace dorvent::bonus {
namespace {

// The start: the thrower stands just behind the knife and a little to its left, and holds it up.
const Vec3 kThrowerFromKnife{-1.35f, 0, -1.1f};
/// Where the knife's guard sits, from the thrower's raised arm's shoulder.
const Vec3 kThrowerHand{0.43f, 1.55f, 0.1f};

// The end, from the end of the finish's run-up.
const Vec3 kCatcherPlace{0, 0, 2.2f};
/// Where the caught knife's guard sits, from the catcher's shoulder.
const Vec3 kCatcherHand{0.18f, 0.05f, 1.45f};
// Half a turn about the upright axis, so that the catcher looks back along the run-up.
constexpr float kCatcherFacingKnife = 180;
const Vec3 kRocksPlace{0.9f, 0, 5.6f};
const Vec3 kChestPlace{0.9f, 0, 8.6f};
const Vec3 kLookAtPlace{-0.8f, 2.4f, 4.4f};
const Vec3 kGroundSize{9, 0.6f, 13};

// One rock of the pile: its place relative to the pile, one scale for all axes, its turn about the
// upright axis and the tint of the model's "stone" part.
struct RockDesign {
  Vec3 at;
  float scale;
  float yaw;
  Color color;
};

/// From the bottom of the pile to its top, in the order in which the swings break them.
const std::array<RockDesign, 6> kRocks{{{{-0.9f, 0, 0}, 0.95f, 20, Color::Hex(0xb9c2cf)},
                                        {{0.9f, 0, 0.2f}, 1.0f, 140, Color::Hex(0xaab4c3)},
                                        {{0, 0, -0.6f}, 0.85f, 75, Color::Hex(0xc8d0da)},
                                        {{-0.5f, 1.1f, -0.1f}, 0.7f, 200, Color::Hex(0xa3adbd)},
                                        {{0.55f, 1.15f, 0}, 0.68f, 310, Color::Hex(0xbfc7d3)},
                                        {{0, 2.0f, -0.1f}, 0.55f, 15, Color::Hex(0xd3d9e2)}}};

// Once gameOver is set this does nothing, so a win that is reported again later is not raised
// twice. The flag is set here only after the event, so listeners cannot count on it being up while
// they run.
void WinLevel() {
  if (Values().gameOver.Value) return;
  Events().OnGameSuccess.RaiseEmpty();
  Values().gameOver.SetMyValue(true);
}

// A burst that waits to be played instead of going off when its object is switched on. Lifetimes
// run from 60 percent of the argument up to all of it: the chest's 1.4 gives 0.84 to 1.4.
ParticleSettings Sparkle(Color color, int burst, float lifetime) {
  ParticleSettings sparks;
  sparks.burst = burst;
  sparks.playOnEnable = false;
  sparks.radius = 0.6f;
  sparks.direction = kUp;
  sparks.cone = 50;
  sparks.speed = {3, 7};
  sparks.lifetime = {0.6f * lifetime, lifetime};
  sparks.gravity = 6;
  sparks.look = ParticleLook::Spark;
  sparks.size = {0.2f, 0.42f};
  sparks.colors = {color, kWhite, Color::Hex(0xffe27a)};
  return sparks;
}

// Also waits to be played. The direction leans back from upright by about 27 degrees, half a unit
// back for one up, so the chips fly towards the side the knife comes from.
ParticleSettings RockBurst() {
  ParticleSettings debris;
  debris.burst = 18;
  debris.playOnEnable = false;
  debris.box = {2, 1.5f, 0.8f};
  debris.direction = kUp - kForward * 0.5f;
  debris.cone = 60;
  debris.speed = {3, 6};
  debris.lifetime = {0.5f, 0.9f};
  debris.gravity = 14;
  debris.look = ParticleLook::Chip;
  debris.size = {0.15f, 0.35f};
  debris.colors = {Color::Hex(0xb9c2cf), Color::Hex(0x8e98a8), Color::Hex(0xd3d9e2)};
  return debris;
}

// Unlike the bursts, this has a rate and loops, and it leaves playOnEnable at its default.
ParticleSettings Shine() {
  ParticleSettings shine;
  shine.rate = 14;
  shine.looping = true;
  shine.box = {3, 1.5f, 2};
  shine.direction = kUp;
  shine.cone = 20;
  shine.speed = {0.6f, 1.4f};
  shine.lifetime = {0.8f, 1.4f};
  shine.look = ParticleLook::Star;
  shine.size = {0.2f, 0.4f};
  shine.colors = {Color::Hex(0xffd23f), kWhite};
  return shine;
}

// --- The start ---

Template ThrowerTemplate(Handle<TapTapMinigameController> controller) {
  return {"TapTapStartHolder", [controller](Object& root) {
            auto& check = root.Add<StartsABTestCheck>();
            // The character starts inactive under an active root. The check sits on the root and
            // holds the character's handle.
            Object& character = root.AddChild("TapTapMiniGameStart").SetActive(false);
            check.tapTapMiniGameStart = character;

            Object& model = SpawnModel(character, "characters/thrower");
            auto& animator = model.Add<Animator>(ThrowerAnimations());
            // Hung under the arm, so that the held knife follows the arm's animation. The model
            // must have a node "ArmR", since the result is used without a check.
            Object& hand = model.FindDescendant("ArmR")->AddChild("Hand");
            hand.SetLocalPosition(kThrowerHand);

            auto& start = character.Add<TapTapMinigameStart>();
            start.characterHand = hand;
            auto& thrower = character.Add<TapTapMinigameStartCharacter>();
            thrower.tapMinigameStart = start;
            thrower.animator = animator;
            // The moment of release comes from an event in the animation and not from a timer, so
            // a changed clip has to keep this event.
            animator.OnEvent(std::string(kReleaseEvent))
                .Add(thrower, &TapTapMinigameStartCharacter::KnifeThrowHandler);
            thrower.OnKnifeThrow.Add(thrower, [controller] {
              Values().tapTapGameStarted.SetMyValue(true);
              // The template keeps a handle, because it may be run or called back when the
              // controller is gone.
              if (controller) controller->SetCamera();
            });
            core::Listen(Events().OnLevelStart, thrower,
                         &TapTapMinigameStartCharacter::KnifeInitialKick);
            core::Listen(Events().OnLevelGenerated, start,
                         &TapTapMinigameStart::CheckOnLevelGenerated);
          }};
}

// Stands a thrower beside the knife each time a course is built, and skips coin levels, which have
// no throw at their start.
void PlaceThrower(GameScene& scene, TapTapMinigameController& controller) {
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  // The listener is registered under the controller, whose reference it captures, so it must not
  // outlive the controller.
  generator.OnCourseBuilt.Add(controller,
                              [&controller, knife = scene.knife](const gameplay::CourseSite& site) {
                                if (site.isCoinLevel || !knife) return;
                                Vec3 place = knife->position() + kThrowerFromKnife;
                                // The sideways and backward offsets come from the knife but the
                                // height from the platform, so the feet touch the ground however
                                // high the knife is. A knife at (0, 3, 0) over a start at height 0
                                // puts the thrower at (-1.35, 0, -1.1).
                                place.y = site.start.y;
                                Instantiate(ThrowerTemplate(controller), {place, {}, nullptr});
                              });
}

// --- The end ---

Object& AddCatcher(Object& end, TapTapMinigameEnd& game) {
  Object& catcher = end.AddChild("Catcher")
                        .SetLocalPosition(kCatcherPlace)
                        .SetLocalRotation(Euler(0, kCatcherFacingKnife, 0));
  Object& model = SpawnModel(catcher, "characters/catcher");
  game.characterAnimator = model.Add<Animator>(CatcherAnimations());
  game.character = catcher;
  return catcher;
}

// The game receives the parent of the pieces and no list, so the order of the children, taken from
// kRocks, is what tells it which rock comes next.
void AddRocks(Object& end, TapTapMinigameEnd& game) {
  Object& pile = end.AddChild("Rocks").SetLocalPosition(kRocksPlace);
  const ModelPtr rock = LoadModel("scenery/rock");
  Object& pieces = pile.AddChild("RockPieces");
  for (const RockDesign& design : kRocks) {
    Object& piece = pieces.AddChild("RockPiece")
                        .SetLocalPosition(design.at)
                        .SetLocalRotation(Euler(0, design.yaw, 0))
                        .SetLocalScale(design.scale);
    SpawnModel(piece, "scenery/rock", {{{"stone", design.color}}});
  }
  game.rockPiecesParent = pieces;
  // A sibling of RockPieces and not a child of it, so that the effect is not taken for a rock.
  game.hitFX = pile.AddChild("HitFX").SetLocalPosition(kUp * 1.2f).Add<ParticleSystem>(RockBurst());
}

void AddChest(Object& end, TapTapMinigameEnd& game) {
  Object& chest = end.AddChild("Chest").SetLocalPosition(kChestPlace);
  Object& model = SpawnModel(chest, "props/tap_chest");
  game.chestTop = model.FindDescendant("Lid");
  // Both of the chest's effects sit on inactive objects. The game gets the particle system of this
  // one, but the whole object of the shine.
  Object& burst = chest.AddChild("ChestFX").SetLocalPosition(kUp * 1.6f).SetActive(false);
  game.chestFX = burst.Add<ParticleSystem>(Sparkle(Color::Hex(0xffd23f), 40, 1.4f));
  Object& shine = chest.AddChild("ShineFX").SetLocalPosition(kUp * 1.2f).SetActive(false);
  shine.Add<ParticleSystem>(Shine());
  game.shineFX = shine;
}

}  // namespace

// Puts the closing scene at the far end of the run-up, so every place in it is measured from
// there. It is returned inactive and has to be switched on before it can be played.
Object& AddTapTapEnd(Object& finish) {
  Object& end = finish.AddChild("TapTapMiniGameEnd")
                    .SetLocalPosition(kForward * gameplay::kRunUpLength)
                    .SetActive(false);
  // Moved forward by half its length, 13 / 2 = 6.5, so that a slab centred on its origin covers 0
  // to 13 and carries the catcher at 2.2 as well as the chest at 8.6.
  SpawnModel(end, "course/slab", {{}, {{"width", kGroundSize.x}, {"length", kGroundSize.z}}})
      .SetLocalPosition(Vec3(0, 0, kGroundSize.z / 2));

  auto& game = end.Add<TapTapMinigameEnd>();
  Object& catcher = AddCatcher(end, game);
  AddRocks(end, game);
  AddChest(end, game);
  BuildTapRace(end, game);

  Object& gate = gameplay::AddGate(end, "CatchGate");
  // Added after the catcher, because it needs both the game and the catcher whose arm takes the
  // knife.
  auto& hand = gate.Add<TapTapMinigameEndHand>();
  hand.tapMinigameEnd = game;
  hand.character = catcher;
  hand.knifeLayer = core::layer::kWholeKnife;
  hand.knifeHolderCharacter =
      catcher.FindDescendant("ArmR")->AddChild("Hand").SetLocalPosition(kCatcherHand);
  hand.cameraLookAt = end.AddChild("CameraLookAt").SetLocalPosition(kLookAtPlace);

  // The game's own success goes to WinLevel, which raises the global event, and that comes back to
  // the game as GameComplete. GameComplete must therefore not report success again, as gameOver
  // may not be set yet and WinLevel would be entered anew.
  game.OnGameSuccess.Add(game, WinLevel);
  core::Listen(Events().OnGameSuccess, game, &TapTapMinigameEnd::GameComplete);
  // A failure closes the game through the same method as a win.
  core::Listen(Events().OnGameFailed, game, &TapTapMinigameEnd::GameComplete);
  core::Listen(Events().OnRestartRequested, game, &TapTapMinigameEnd::OnRevive);
  return end;
}

void BuildTapTap(GameScene& scene) {
  if (!core::IsTapTapMinigameActive()) return;
  auto& controller = scene.AddManager<TapTapMinigameController>("TapTapMinigameController");
  const Handle<Object> follow = FindObject("FollowCamera", Inactive::Include);
  // Without a follow camera the controller keeps its own defaults for the cameras and offsets.
  if (follow) {
    controller.followCamera = follow->GetComponent<VirtualCamera>();
    controller.startCamera = controller.followCamera;
    // The offsets start from the knife's shared framing, so a change to that tuning carries over
    // to the minigame.
    const Vec2 framing = Shared<gameplay::KnifeTuning>().framing.screen;
    controller.xOffset = framing.x;
    controller.yOffset = framing.y;
  }

  controller.classicScreen = BuildChestScreen(controller, /*madeOver=*/false);
  controller.makeoverScreen = BuildChestScreen(controller, /*madeOver=*/true);
  controller.coinAnim = BuildCoinFlight();
  // Inactive displays are searched too, as the counter may be hidden at this point. The target
  // stays unset if there is no display or it has no icon.
  if (const auto display = Find<screens::CoinDisplay>(Inactive::Include);
      display && display->icon) {
    controller.coinTarget = ui::RectOf(*display->icon);
  }
  // The same handler as for the closing scene, so its gameOver check covers both sources.
  controller.OnGameSuccess.Add(controller, WinLevel);
  core::Listen(Events().OnLevelAdvanced, controller, &TapTapMinigameController::SetLastLevel);
  PlaceThrower(scene, controller);
}

}  // namespace dorvent::bonus
