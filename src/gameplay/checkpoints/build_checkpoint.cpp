#include "gameplay/checkpoints/build_checkpoint.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/labels.h"
#include "gameplay/checkpoints/check_point_restart.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/course/swing.h"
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

/// Pops a text up ahead of the knife, where the camera has room for it, when it is activated, and
/// takes it away again.
class Announcement final : public Component {
 private:
  void OnEnable() override {
    object().SetPosition(Require<KnifeMover>().object().position() + Vec3(0, 5, 4));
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
  Object& text = ui::WorldLabel(pole, "CheckpointText", Localized("level.checkpoint"), 1).Hidden();
  text.Add<Announcement>();
  text.GetComponent<ui::Canvas>()->alwaysOnTop = true;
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
}

}  // namespace dorvent::gameplay
