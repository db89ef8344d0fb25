/*
 * Builds the finish of a course and the parts that its endings share. BuildFinish sets up the
 * exit, finish line and confetti, then offers the root to the given builder, and falls back on a
 * built-in ending. The order matters: MakeFinishSlab looks for a FinishLine from the block upward,
 * so that component must be in place before an ending adds its slabs.
 */
#include "gameplay/finish/build_finish.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit/labels.h"
#include "gameplay/checkpoints/build_checkpoint.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/course/blip_manager.h"
#include "gameplay/course/transform_connections_handler.h"
#include "gameplay/finish/finish_line.h"
#include "gameplay/finish/slab_handler.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

/// The knife climbs at most 2 for each unit ahead, so this is out of reach of the longest course,
/// yet it ends below the course when it stands in the coin level.
constexpr int kBackstopSegments = 24;
const Vec3 kBackstopSegment(3, 36, 3);

Vec3 KnifePosition() {
  return Require<KnifeMover>().object().position();
}

void BuildFinish(Object& root, const EndBuilder& end) {
  root.SetTag(tags::kFinish);
  root.Add<TransformConnectionsHandler>().connetion =
      root.AddChild("Exit").SetLocalPosition(kForward * kRunUpLength);
  root.Add<FinishLine>();

  auto& arrival = root.Add<SafePointReached>();
  Object& confetti = AddConfetti(root, Vec3(0, 1, kRunUpLength));
  arrival.conffeti = confetti;
  arrival.OnSafePointReached.Add(confetti, [&confetti] { confetti.SetPosition(KnifePosition()); });

  // The builder may be empty, or return false to decline. One that declines should leave the root
  // as it was, because a built-in ending is then added to it.
  if (end && end(root)) {
    return;
  }
  // The test group takes precedence over the spin wheel setting.
  if (core::AbTestController::HorizontalBonusEnd()) {
    AddHorizontalEnd(root);
  } else if (Values().useSpinWheelEnd.Value) {
    AddSpinWheelEnd(root);
  } else {
    AddTowerEnd(root);
  }
}

}  // namespace

Template FinishTemplate(EndBuilder end) {
  return {"EndsHolder", [end = std::move(end)](Object& root) { BuildFinish(root, end); }};
}

// The block must already hang in the finish's tree, since the FinishLine found there is used
// without a check for null.
SlabHandler& MakeFinishSlab(Object& block, int multiplier) {
  block.SetTag(tags::kFinish).SetLayer(core::layer::kSafeSpot);
  block.Add<BlipManager>();
  auto& slab = block.Add<SlabHandler>();
  slab.myScore = multiplier;
  core::Listen(Events().OnCoinCollectionStarted, slab, &SlabHandler::OnCoinCollectionStarted);
  block.GetComponentInParent<FinishLine>()->Watch(slab);
  return slab;
}

Object& AddBackstop(Object& end, Vec3 foot) {
  Object& column = end.AddChild("Backstop").SetLocalPosition(foot);
  const ModelPtr segment = LoadModel("course/backstop");
  for (int i = 0; i < kBackstopSegments; ++i) {
    // Segments are stacked by their height: the second starts at 36, the last at 828.
    Object& shown = SpawnModel(column, *segment).SetLocalPosition(kUp * (i * kBackstopSegment.y));
    shown.GetComponentInChildren<MeshRenderer>(Inactive::Include)->castsShadows = false;
  }
  const Vec3 size = kBackstopSegment * Vec3(1, kBackstopSegments, 1);
  // One box covers the entire stack, 3 by 864 by 3. Its centre at (0, 432, 1.5) puts the underside
  // and the near face at the foot.
  column.Add<BoxCollider>(size, Vec3(0, size.y, size.z) / 2.0f);

  Object& label = ui::WorldLabel(column, "Multiplier", "x1", 1.6f).Hidden();
  MakeFinishSlab(column, 1).IAmHit.Add(label, [&label] {
    // The knife's position is read at the moment of the hit, so the label appears beside the point
    // of impact rather than at the column's foot.
    label.SetActive(true).SetPosition(KnifePosition() + Vec3(1, 2.5f, 0));
    TweenScale(label, 0, 0.35f).From().SetEase(Ease::OutBack);
  });
  return column;
}

Object& AddGate(Object& end, std::string name) {
  const Vec3 size(3, kBackstopSegment.y * kBackstopSegments, 1);
  Object& gate = end.AddChild(std::move(name)).SetLayer(core::layer::kSensor);
  // As high as the backstop, so that the knife cannot pass above it. The box is centred 1 before
  // the gate's origin and 1 deep, so it covers Z from -1.5 to -0.5; being a trigger, it senses
  // without blocking.
  gate.Add<BoxCollider>(size, Vec3(0, size.y / 2, -size.z)).SetTrigger();
  return gate;
}

}  // namespace dorvent::gameplay
