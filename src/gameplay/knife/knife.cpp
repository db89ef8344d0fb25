/*
 * Assembles the player's knife from code: a holder with the body, colliders and behaviour, and
 * under it a separate child for the model. SpawnKnife runs the steps in a fixed order, because
 * later ones use handles that earlier ones stored in the Knife struct: motion needs the body,
 * contacts need the stopper and the wreck, and the death shots need the follow camera and the
 * checker. Most of the behaviour is then joined up through events, so the components seldom call
 * each other from here.
 */
#include "gameplay/knife/knife.h"

#include "core/device/call_haptic.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "gameplay/cutting/debris.h"
#include "gameplay/game_scene.h"
#include "gameplay/knife/blade_cut_trigger_reporter.h"
#include "gameplay/knife/death_jolt.h"
#include "gameplay/knife/fall_shot.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_effects.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"
#include "gameplay/knife/knife_tuning.h"
#include "gameplay/knife/knife_wreck.h"
#include "gameplay/knife/thin_air.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

namespace layer = core::layer;

/// How deep the blade stands in the ground at the start.
constexpr float kStartDepth = 0.3f;
/// With this turn speed at the start, the first flip begins from the knife's own pitch.
constexpr float kStartSpeed = 100;
/// Far more than its size implies, so that a knock on the handle does not upset the flip.
constexpr float kMassSpread = 2.5f;
/// The handle glides along walls and ceilings instead of catching on them.
constexpr float kHandleFriction = 0.05f;
// The cut face of anything whose target supplies no material of its own.
const Color kPlainInside = Color::Hex(0xfff0cf);

/// The shot of a fall: higher and further to the side than the follow camera, so that it sees down
/// into a gap past the near edge, and quick to keep up with the drop.
const Vec3 kFallAngles(44, -74, 0);
constexpr float kFallDistance = 17;
constexpr float kFallBlendSeconds = 0.35f;
const VirtualCamera::Framing kFallFraming{.screen = {0.42f, 0.5f},
                                          .distance = kFallDistance,
                                          .damping = {0.15f, 0.2f, 0.15f},
                                          .leash = {0.1f, 0.1f}};

void SetUpPhysics(const KnifeTuning& tuning) {
  Physics& physics = Shared<Physics>();
  physics.SetGravity(-kUp * tuning.gravity);
  // Cut pieces collide with the default and safe spot layers alone, so they neither push the knife
  // nor jostle one another.
  physics.SetLayersMeet(layer::kPieces, ~MaskOf(layer::kDefault, layer::kSafeSpot), false);
  // Sensors react to the knife's layers and to nothing else.
  physics.SetLayersMeet(layer::kSensor, ~layer::kWholeKnife, false);
}

/// Stands it with the lowest point of its blade just under the origin.
void Plant(Object& holder, const KnifeTuning& tuning) {
  const Quat rotation = Euler(tuning.startPitch, 0, 0);
  Bounds blade;
  // The lowest point depends on the starting pitch, so the corners are rotated before they are
  // measured. If the lowest ends up 0.2 below the pivot, the holder goes to 0.2 - 0.3 = -0.1,
  // which puts that corner at -0.3.
  for (const Vec3& corner : tuning.blade.Corners()) {
    blade.Include(rotation * corner);
  }
  holder.SetRotation(rotation).SetPosition({0, -blade.min.y - kStartDepth, 0});
}

void AddBody(Knife& knife, const KnifeTuning& tuning) {
  Object& holder = *knife.holder;
  knife.body = holder.Add<RigidBody>();
  // Kinematic from the outset, so gravity does not pull the planted knife down before the level
  // starts.
  knife.body->SetKinematic().SetCanSleep(false).SetConstraints(kFlightConstraints);
  knife.body->SetMassDistribution(Vec3(0), kMassSpread);

  Object& blade = holder.AddChild("BladeTrigger").SetLayer(layer::kKnife);
  // Stays disabled here; the reporter beside it enables it after its arming delay.
  blade.Add<HullCollider>(tuning.blade.Corners()).SetTrigger().SetEnabled(false);
  // The reporter looks for the collision checker on a parent in OnEnable. AddContacts adds that
  // checker later, which works because callbacks wait until the scene is built.
  blade.Add<BladeCutTriggerReporter>();

  Object& handle = holder.AddChild("HandleCollider").SetLayer(layer::kKnifeHandle);
  handle.Add<HullCollider>(tuning.handle.Corners()).SetSurface(0, kHandleFriction);

  auto& wreck = holder.Add<KnifeWreck>();
  wreck.body = knife.body;
  // A second, solid copy of the blade's hull for the wreck. It must start disabled, or the blade
  // would bump into things instead of passing through them as a trigger.
  Object& solidBlade = holder.AddChild("SolidBlade").SetLayer(layer::kKnifeHandle);
  wreck.solidBlade = solidBlade.Add<HullCollider>(tuning.blade.Corners());
  wreck.solidBlade->SetEnabled(false);
}

// Only the vertical speed is limited, by the knife's height and its place along the course; the
// forward speed is kept.
void WeakenJumpInThinAir(RigidBody& body) {
  const Vec3 position = body.object().position();
  Vec3 velocity = body.velocity();
  velocity.y = ThinAir(position).LimitRise(position.y, position.z, velocity.y);
  body.SetVelocity(velocity);
}

void AddMotion(Knife& knife, const KnifeTuning& tuning) {
  auto& mover = knife.holder->Add<KnifeMover>();
  mover.rotor = knife.weaponHolder;
  mover.myRigid = knife.body;
  mover.jumpForce = tuning.jumpForce;
  mover.flip = tuning.flip;
  // Has to follow the copy of the tuned flip, which would overwrite it.
  mover.flip.quaternionRotspeed = kStartSpeed;
  // The lambda copies the body's handle, because the Knife struct is a local of SpawnKnife and is
  // gone by the time the knife jumps.
  mover.OnKnifeJump.Add(knife.body, [body = knife.body] { WeakenJumpInThinAir(*body); });
  knife.mover = mover;
  knife.stopper = knife.holder->Add<KnifeStopper>();

  core::Listen(Events().OnLevelStart, *knife.stopper, &KnifeStopper::InitialKick);
  core::Listen(Events().OnItargetableRaise, mover, &KnifeMover::OnITargetReceive);
  core::Listen(Events().OnGameRestartRequest, mover, &KnifeMover::OnrestartRequest);
  core::Listen(Events().OnGameSuccess, mover, &KnifeMover::OnGameSuccess);
  core::Listen(Events().OnGameSuccess, mover, &KnifeMover::TotalStop);
}

void AddContacts(Knife& knife, const KnifeTuning& tuning) {
  auto& checker = knife.holder->Add<KnifeCollisionChecker>();
  checker.myRigid = knife.body;
  checker.pieces = NewObject("CutPieces").Add<CutPieces>();
  checker.capMaterial = std::make_shared<Material>(Material{.color = kPlainInside});
  checker.explosionForce = tuning.explosionForce;
  checker.knockBackSpeed = tuning.knockBackSpeed;
  checker.knockBackAngle = tuning.knockBackAngle;
  checker.velocityClamp = tuning.velocityClamp;
  // The stopper comes from AddMotion and the wreck from AddBody, so both must have run by now.
  checker.OnKnifeDied.Add(knife.stopper, &KnifeStopper::StopKnife);
  checker.OnKnifeDied.Add(knife.holder->GetComponent<KnifeWreck>(), &KnifeWreck::Tumble);
  core::Listen(Events().OnGameSuccess, checker, &KnifeCollisionChecker::OnGameSuccess);
  knife.checker = checker;
}

void AddCamera(Knife& knife, const KnifeTuning& tuning) {
  auto& camera =
      NewObject("FollowCamera").SetRotation(Euler(tuning.cameraAngles)).Add<VirtualCamera>();
  camera.follow = knife.holder;
  camera.fieldOfView = tuning.fieldOfView;
  camera.narrowestAspect = tuning.narrowestAspect;
  camera.framing = tuning.framing;
  knife.followCamera = camera;
}

void AddDeathShots(Knife& knife, const KnifeTuning& tuning) {
  auto& fall = NewObject("FallCamera").SetRotation(Euler(kFallAngles)).Add<VirtualCamera>();
  fall.follow = knife.holder;
  // One above the follow camera, so that enabling the fall shot is enough for it to take over, and
  // disabling it hands the view back.
  fall.priority = knife.followCamera->priority + 1;
  fall.fieldOfView = tuning.fieldOfView;
  fall.narrowestAspect = tuning.narrowestAspect;
  fall.framing = kFallFraming;
  fall.blendSeconds = kFallBlendSeconds;
  fall.SetEnabled(false);
  auto& shot = knife.holder->Add<KnifeFallShot>();
  shot.body = knife.body;
  shot.shot = fall;

  // Over the world and under the counters, and never in the way of a finger.
  const auto canvas = ui::ScreenCanvas(*knife.holder, "DeathFlash", order::kHud);
  const auto flash = ui::Box(canvas, "Flash", ui::kRed, 0).Stretched();
  flash->bleeds = true;
  flash->SetEnabled(false);

  auto& jolt = knife.holder->Add<DeathJolt>();
  // Either shot may be the live one at the moment of death, so both are shaken.
  jolt.shots = {knife.followCamera, fall};
  jolt.flash = flash;
  knife.checker->OnKnifeDied.Add(jolt, &DeathJolt::Play);
  // A win during the jolt must not leave the game in slow motion or the screen tinted.
  core::Listen(Events().OnGameSuccess, jolt, &DeathJolt::Stop);
}

}  // namespace

// The holder's children are found by handle and not by name here, and the model goes into
// weaponHolder alone, so replacing it leaves the colliders untouched.
Knife SpawnKnife() {
  const KnifeTuning& tuning = Shared<KnifeTuning>();
  SetUpPhysics(tuning);
  // The flag outlives the scene in which the last knife died.
  Values().gameOver.Value = false;

  Knife knife;
  knife.holder = NewObject("PlayerHOlder").SetTag(tags::kPlayer).SetLayer(layer::kKnife);
  Plant(*knife.holder, tuning);
  knife.weaponHolder = knife.holder->AddChild("WeaponHolder");
  SpawnModel(*knife.weaponHolder, "knives/chef");

  AddBody(knife, tuning);
  AddMotion(knife, tuning);
  AddContacts(knife, tuning);
  AddKnifeEffects(knife);
  AddCamera(knife, tuning);
  AddDeathShots(knife, tuning);
  AddDebrisPool(NewObject("ObjectPooler"));
  return knife;
}

void BuildKnife(GameScene& scene) {
  // SpawnKnife by itself adds no haptics. The collision checker copes with that by skipping the
  // vibration when there is no instance.
  scene.AddManager<core::CallHaptic>("CallHaptic");
  NewObject("Main Camera").Add<Camera>();
  scene.knife = SpawnKnife().holder;
}

}  // namespace dorvent::gameplay
