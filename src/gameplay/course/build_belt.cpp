#include "gameplay/course/build_belt.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/physics/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/spawn_model.h"
#include "gameplay/course/bonus_target_spawner.h"
#include "gameplay/course/cargo.h"
#include "gameplay/course/conveyor_belt.h"
#include "gameplay/knife/knife_companions.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

namespace layer = core::layer;

constexpr float kWidth = 5;
constexpr float kThickness = 1.4f;
constexpr float kSlatSpacing = 2;
/// The belt goes on this far into the machine, where the targets appear unseen.
constexpr float kHiddenLength = 3;

/// Slides the slats along by up to one spacing, which reads as an endless belt.
class Slats final : public Component {
 public:
  Handle<ConveyorBelt> belt;

 private:
  void Update() override {
    const float z = object().localPosition().z + belt->velocity().z * Time::Delta();
    object().SetLocalPosition(kForward * Repeat(z, kSlatSpacing));
  }
};

Template CargoTemplate(const TargetDescription* kind, const Chunk::Belt& belt, float endOfBelt) {
  return {kind->name, [=](Object& root) {
            KnifeTarget& target = SpawnTarget(root, *kind);
            target.followsBonusLevel = true;
            target.customScore = belt.score;
            target.customScoreEconomyBalance = belt.balancedScore;
            auto& cargo = root.Add<Cargo>();
            cargo.target = target;
            cargo.endOfBelt = endOfBelt;
          }};
}

ConveyorBelt& AddBand(Object& chunk, const Chunk::Belt& belt, ModelVariant variant) {
  const float length = belt.to + kHiddenLength - belt.from;
  const Vec3 middle = kForward * (belt.from + length / 2);
  variant.variables = {{"length", length}};
  Object& frame = SpawnModel(chunk, "course/belt", variant).SetLocalPosition(middle);

  Object& band = frame.FindChild("Band")->SetTag(tags::kSafeSpot).SetLayer(layer::kSafeSpot);
  band.Add<BoxCollider>(Vec3(kWidth, kThickness, length), kUp * -kThickness / 2.0f);
  auto& conveyor = band.Add<ConveyorBelt>();
  conveyor.conveyorDirection = -kForward;
  conveyor.conveyorSpeed = belt.speed;
  conveyor.layer = MaskOf(layer::kKnife, layer::kTarget, layer::kPieces);
  // The band's own size, raised to take in just what stands on it or sticks in it.
  conveyor.overlapBoxCoefficient = 0.5f;
  conveyor.yOverlapOffsetPosition = 0.3f - kThickness / 2;
  frame.FindChild("Slats")->Add<Slats>().belt = conveyor;
  return conveyor;
}

/// The blade does not stick in it, since the knife could never get back from there. It knocks the
/// knife back onto the belt, however high it comes.
void AddMachine(Object& chunk, float z, const ModelVariant& variant) {
  const Vec3 wall(6.4f, 800, 5);
  Object& machine = SpawnModel(chunk, "course/dispenser", variant).SetLocalPosition(kForward * z);
  machine.Add<BoxCollider>(wall, Vec3(0, wall.y, wall.z) / 2.0f);
}

/// Lets go of a stuck knife as its blade is carried past the belt's end.
void AddRelease(Object& chunk, float z) {
  Object& release = chunk.AddChild("BeltEnd").SetLayer(layer::kSensor);
  release.SetLocalPosition({0, -0.4f, z - 0.6f});
  release.Add<BoxCollider>(Vec3(kWidth, 0.8f, 0.4f)).SetTrigger();
  release.Add<KnifeOffKinematicInBonus>();
}

}  // namespace

void AddBelt(Object& chunk, const Chunk::Belt& belt, const TrackColors& colors) {
  ConveyorBelt& conveyor = AddBand(chunk, belt, colors.variant());
  AddMachine(chunk, belt.to, colors.variant());
  AddRelease(chunk, belt.from);

  Object& hatch = chunk.AddChild("Spawner");
  hatch.SetLocalPosition(kForward * (belt.to + kHiddenLength / 2));
  auto& spawner = hatch.Add<BonusTargetSpawner>();
  for (const TargetDescription* kind : belt.kinds) {
    spawner.knifeTargets.push_back(CargoTemplate(kind, belt, chunk.position().z + belt.from));
  }
  core::Listen(Events().OnGameSuccess, spawner, &BonusTargetSpawner::STOP);
  core::Listen(Events().OnGameSuccess, conveyor, &ConveyorBelt::STOP);
}

}  // namespace dorvent::gameplay
