/*
 * Fits out a knife's holder with sounds, a glint, flames and particle bursts, and wires them to
 * what sets them off. The glint and the flames each get a child object with a handler that holds
 * the animator or particles it drives, both switched off at first. Landings, knock-backs and
 * deaths reach their bursts through the checker's callbacks, so the knife's holder and checker
 * must exist before AddKnifeEffects is called.
 */
#include "gameplay/knife/knife_effects.h"

#include "core/pool/particle_worker.h"
#include "core/sound/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "gameplay/cutting/debris.h"
#include "gameplay/knife/blade_shine_handler.h"
#include "gameplay/knife/burning_knife_handler.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_sound.h"

namespace dorvent::gameplay {
namespace {

/// The blade flashes as it slows toward its landing pose.
constexpr float kShineAngle = 15;
// Every track of the sweep and its closing event use this length, so changing it stretches the
// sweep as a whole.
constexpr float kShineSeconds = 0.3f;
/// On the side away from the camera, so that the blade shows against its flames.
const Vec3 kFlameCentre(-0.3f, 1.2f, 0);
const Vec3 kBladeTip(0, 2.1f, 0.2f);
const Vec3 kHandleEnd(0, -1.4f, 0);

void AddSounds(Object& holder) {
  auto& sound = holder.Add<KnifeSound>();
  sound.AddSounds(KnifeSound::kSwoosh, "swoosh");
  sound.AddSounds(KnifeSound::kKnockBack, "knock_back");
  sound.AddSounds(KnifeSound::kDie, "die");
  sound.AddSounds(KnifeSound::kHitGround, "stab");
  holder.Add<core::PlaySound>();
}

void AddShine(Object& holder) {
  Object& shine = holder.AddChild("Shine").SetLocalPosition({0, 0.3f, 0.5f});
  Object& glint = SpawnModel(shine, "effects/glint");
  glint.GetComponentInChildren<MeshRenderer>()->castsShadows = false;
  glint.SetActive(false);

  // The glint slides 2 units and turns 90 degrees in 0.3 s, while it grows from nothing to 1.2 at
  // 0.15 s and shrinks to nothing again.
  const AnimationClip sweep =
      AnimationClip(kShineSeconds)
          .Slide("glint", {0, 1, -0.25f}, {{0, 0}, {kShineSeconds, 2}})
          .Turn("glint", kRight, {{0, 0}, {kShineSeconds, 90}})
          .Scale("glint", {{0, 0}, {kShineSeconds / 2, 1.2f}, {kShineSeconds, 0}})
          .Channel("shown", {{0, 1}, {kShineSeconds, 0}})
          .Event(kShineSeconds, "End");
  auto& animator = shine.Add<Animator>(AnimatorController().State("Shine", sweep));
  // Anything above zero shows the glint, so it stays active until the channel reaches 0 at the end
  // of the sweep. The lambda refers to the object itself, not to a local copy, so that object must
  // outlive the binding.
  animator.BindChannel("shown", 0, [&glint](float shown) { glint.SetActive(shown > 0); });
  animator.SetEnabled(false);

  auto& handler = shine.Add<BladeShineHandler>();
  handler.bladeShineAnimator = animator;
  handler.shineAngle = kShineAngle;
  animator.OnEvent("End").Add(handler, &BladeShineHandler::DisableAnimatorOnEnd);
}

void AddFlames(const Knife& knife) {
  Object& flames = knife.holder->AddChild("Flames").SetLocalPosition(kFlameCentre);
  // At 45 a second and lives of 0.25 to 0.45 s, the steady rate alone keeps roughly 11 to 20 puffs
  // alive.
  auto& particles = flames.Add<ParticleSystem>(ParticleSettings{
      .rate = 45,
      .ratePerUnit = 4,
      .looping = true,
      .box = {0.1f, 2.2f, 0.6f},
      .speed = {0.2f, 1},
      .lifetime = {0.25f, 0.45f},
      .gravity = -16,
      .spin = {-90, 90},
      .look = ParticleLook::Puff,
      .size = {0.35f, 0.7f},
      .sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0}},
      .colors = {Color::Hex(0xffe14d), Color::Hex(0xffa51f), Color::Hex(0xff6a1f)}});
  particles.emitting = false;

  auto& handler = flames.Add<BurningKnifeHandler>();
  handler.burningEmmission = particles;
  handler.weaponHolder = knife.weaponHolder;
  handler.bladeHot = std::make_shared<Material>(
      Material{.color = Color::Hex(0xff7a1f), .emission = Color::Hex(0x995a10), .gloss = 0.6f});
}

// Each call adds a worker of its own, so that one burst's place and colours don't disturb
// another's. The caller gets it back to bind it to an event.
core::ParticleWorker& AddBurst(const Knife& knife, Debris debris, Vec3 place) {
  auto& burst = knife.holder->Add<core::ParticleWorker>();
  burst.selectedid = static_cast<int>(debris);
  burst.offset = place;
  return burst;
}

void AddImpacts(const Knife& knife) {
  constexpr auto kPlay = &core::ParticleWorker::PlayParticle;
  knife.checker->OnSafeSpotStab.Add(AddBurst(knife, Debris::Dust, kBladeTip), kPlay);
  knife.checker->OnKnifeKnockBack.Add(AddBurst(knife, Debris::Dust, kHandleEnd), kPlay);

  // Half the tip's offset is (0, 1.05, 0.1), so the splinters fly from the middle of the blade.
  auto& splinters = AddBurst(knife, Debris::Chips, kBladeTip / 2.0f);
  splinters.colors = {Color::Hex(0xff3b5c), Color::Hex(0xffb020), kWhite};
  knife.checker->OnKnifeDied.Add(splinters, kPlay);
}

}  // namespace

void AddKnifeEffects(const Knife& knife) {
  AddSounds(*knife.holder);
  AddShine(*knife.holder);
  AddFlames(knife);
  AddImpacts(knife);
}

}  // namespace dorvent::gameplay
