#include "gameplay/checkpoints/build_checkpoint.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "gameplay/checkpoints/check_point_restart.h"
#include "gameplay/checkpoints/ground_checkpoints.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/course/swing.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_mover.h"

namespace dorvent::gameplay {
namespace {

constexpr float kPoleHeight = 6;

/// Runs a flag up its pole when it is activated.
class Hoist final : public Component {
 private:
  void OnEnable() override {
    TweenLocalMove(object(), Axis::Y, kPoleHeight - 1, 0.6f).SetEase(Ease::OutBack);
    TweenScale(object(), 0.2f, 0.4f).From();
  }
};

/// Pops its object up when it is activated, and takes it away again.
class Announcement final : public Component {
 private:
  void OnEnable() override {
    const Vec3 size = object().localScale();
    object().SetLocalScale(0);
    Sequence(object())
        .Append(TweenScale(object(), size, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(1.4f)
        .Append(TweenScale(object(), 0, 0.2f));
  }
};

Object& AddFlag(Object& pole, const TrackColors& colors) {
  Object& flag = SpawnModel(pole, "course/flag", colors.variant()).SetActive(false);
  flag.SetLocalPosition(kUp).Add<Hoist>();
  auto& flutter = flag.Add<Swing>();
  flutter.axis = kUp;
  flutter.angle = 14;
  flutter.period = 1.3f;
  return flag;
}

/// The free restart uses the checkpoint up, and an extra life is only offered with one in hand. So
/// from then on, any safe ground that the knife is stuck in is one. In flight the probe is off: it
/// would choose the very edges and hazards that the knife is about to die at.
void AddGroundCheckpoints(Object& knife) {
  namespace layer = core::layer;
  constexpr LayerMask kGround = MaskOf(layer::kDefault, layer::kSafeSpot);
  Shared<Physics>().SetLayersMeet(layer::kGroundProbe, ~kGround, false);

  // It waits out of everything's reach until the first ground is found.
  Object& clearance = NewObject("CheckPointClearance").SetLayer(layer::kGroundProbe);
  clearance.SetActive(false).SetPosition(kForward * -500.0f);
  clearance.Add<BoxCollider>(Vec3(1, 1, 3)).SetTrigger();
  clearance.Add<RigidBody>().SetKinematic();
  clearance.Add<CheckPointClearanceHandler>();

  auto& caster = knife.Add<CheckPointRaycaster>();
  caster.grounLayer = kGround;
  caster.checkPointClearance = clearance;
  const auto follow = [&caster, &clearance](bool on) {
    caster.SetEnabled(on);
    clearance.SetActive(on);
  };
  follow(false);
  auto& checker = *knife.GetComponent<KnifeCollisionChecker>();
  checker.OnSafeSpotStab.Add(clearance, [follow] { follow(Values().useRewardAdds.Value); });
  checker.OnKnifeDied.Add(clearance, [follow] { follow(false); });
  knife.GetComponent<KnifeMover>()->OnKnifeJump.Add(clearance, [follow] { follow(false); });
}

}  // namespace

void AddCheckpoint(Object& piece, Vec3 restart, Vec3 flag, const TrackColors& colors) {
  auto& point = piece.Add<SafePointReached>();
  point.restartPosition = piece.AddChild("RestartPosition").SetLocalPosition(restart);
  point.OnCheckPointReachedEvent = &Events().OnCheckPointReached;
  point.OnSafePointReachedEvent = &Events().OnSafePointReached;
  point.OnSafePointReached.Add([] { core::RequestSound("checkpoint"); });

  Object& pole = SpawnModel(piece, "course/flag_pole").SetLocalPosition(flag);
  point.arrivalFlag = AddFlag(pole, colors);
  point.conffeti = AddConfetti(pole, kUp * 2.0f);
  // Low on the screen, clear of the multipliers, the praise and what lies ahead.
  const auto text = ui::ScreenCanvas(pole, "CheckpointText", order::kHud).Hidden();
  ui::Label(text, "Text", Localized("level.checkpoint"), 96)
      .At(ui::kBottom, {0, 540})
      .Add<Announcement>();
  point.text = text;
}

Object& AddConfetti(Object& parent, Vec3 localPosition) {
  Object& confetti = parent.AddChild("Confetti").SetActive(false).SetLocalPosition(localPosition);
  confetti.Add<ParticleSystem>(
      ParticleSettings{.burst = 90,
                       .radius = 0.6f,
                       .cone = 50,
                       .speed = {7, 19},
                       .lifetime = {1.4f, 2.4f},
                       .gravity = 9,
                       .drag = 0.88f,
                       .spin = {-500, 500},
                       .look = ParticleLook::Confetti,
                       .size = {0.3f, 0.5f},
                       .colors = {ui::kGold, ui::kGreen, ui::kBlue, Color::Hex(0xf562b0),
                                  Color::Hex(0xc45cf5), Color::Hex(0x3fd0f0)}});
  return confetti;
}

void BuildCheckPointRestart(GameScene& scene) {
  auto& restart = scene.AddManager<CheckPointRestart>("CheckPointRestart");
  core::Listen(Events().OnCheckPointReached, restart, &CheckPointRestart::OnCheckPointReached);
  core::Listen(Events().OnGameRestartRequest, restart, &CheckPointRestart::RestartTOCheckPoint);
  core::Listen(Events().OnRestartRequested, restart, &CheckPointRestart::RestartTOCheckPoint);
  AddGroundCheckpoints(*scene.knife);
}

}  // namespace dorvent::gameplay
