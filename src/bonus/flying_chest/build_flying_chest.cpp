/*
 * Puts the flying chest into the scene, or nothing at all when its feature is off. The manager is
 * handed a shared config, a template for the chest, a reward panel and a pointer to the
 * generator's course points. From then on events drive it: each generated level runs the manager's
 * Setup, which may make a chest from the template, and the level's start sets that chest flying.
 */
#include "bonus/flying_chest/build_flying_chest.h"

#include "bonus/flying_chest/flying_chest.h"
#include "bonus/flying_chest/flying_chest_manager.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "gameplay/course/blip_manager.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

// Applied to the collider's size as well as to the model, so that the two keep matching: 1.6 wide
// becomes 2.08.
constexpr float kChestScale = 1.3f;
const Vec3 kChestSize = Vec3{1.6f, 1.4f, 1.1f} * kChestScale;
/// Over the course, under the menu.
constexpr int kRewardOrder = gameplay::order::kHud + 2;

// The config is a function static because the manager keeps only a pointer to it. The curves are
// made on the first call, while PlayerLevel is set again on every call.
FlyingChestConfig& Config() {
  static FlyingChestConfig config = [] {
    FlyingChestConfig made;
    made.SpeedOverLevel = {Curve::Between(0, 1, Ease::InQuad),
                           Curve::Between(0, 1, Ease::InOutSine),
                           Curve{{0, 0}, {0.4f, 0.7f, Ease::OutQuad}, {1, 1, Ease::InOutSine}}};
    // It starts and ends at 0, so the loop closes without a jump. The stroke to 1 takes 0.45 of a
    // beat and the way back the other 0.55.
    made.FlapCurve = Curve{{0, 0}, {0.45f, 1, Ease::InOutSine}, {1, 0, Ease::InOutSine}};
    made.FlapCurve.SetWrap(Wrap::Loop);
    return made;
  }();
  config.PlayerLevel = &Values().playerLevel;
  return config;
}

Template ChestTemplate() {
  return {
      "FlyingChest", [](Object& root) {
        // Stays inactive until FlyingChest::Setup has placed it and begun its flight.
        root.SetActive(false);
        root.Add<RigidBody>().SetKinematic();
        auto& chest = root.Add<FlyingChest>();
        // FlyingChest finds these by position: the mover is the root's child 0 and the model is
        // the mover's child 0. Each level carries its own motion: the root follows the course, the
        // mover bobs, and the model holds the offset from the knife.
        Object& mover = root.AddChild("VerticalMover");
        Object& model = mover.AddChild("Model");
        model.SetTag(gameplay::tags::kFlyingChest).SetLayer(core::layer::kSensor);
        model.Add<BoxCollider>(kChestSize).SetTrigger();
        model.Add<FlyingChestCutListener>();

        // Has to be the model's first child, ahead of the two particle objects, because
        // FlyingChest looks for the BlipManager under the model's child 0.
        Object& look = SpawnModel(model, "flyers/flying_chest");
        look.SetLocalScale(kChestScale);
        look.Add<gameplay::BlipManager>().blipDuration = 0.15f;
        chest.Cap = look.FindChild("Cap");
        chest.WingLeft = look.FindChild("WingL");
        chest.WingRight = look.FindChild("WingR");

        // Does not play by itself; FlyingChest::OnGameStart sets it going.
        chest.MovementCoinParticle =
            model.AddChild("CoinTrail")
                .Add<ParticleSystem>(ParticleSettings{.rate = 10,
                                                      .looping = true,
                                                      .playOnEnable = false,
                                                      .radius = 0.4f,
                                                      .direction = -kUp,
                                                      .cone = 30,
                                                      .speed = {0.5f, 1.5f},
                                                      .lifetime = {0.5f, 0.9f},
                                                      .gravity = 6,
                                                      .spin = {90, 360},
                                                      .look = ParticleLook::Chip,
                                                      .size = {0.18f, 0.26f},
                                                      .colors = {ui::kGold, Color::Hex(0xffb020)}});
        // Kept inactive until FlyingChest::Stop switches it on for the cut.
        Object& collect = model.AddChild("Collect");
        collect.SetActive(false);
        collect.Add<ParticleSystem>(ParticleSettings{.burst = 60,
                                                     .radius = 0.6f,
                                                     .direction = kUp,
                                                     .cone = 70,
                                                     .speed = {4, 9},
                                                     .lifetime = {0.6f, 1.1f},
                                                     .gravity = 10,
                                                     .spin = {90, 360},
                                                     .look = ParticleLook::Chip,
                                                     .size = {0.22f, 0.32f},
                                                     .colors = {ui::kGold, Color::Hex(0xffb020)}});
        chest.CollectParticle = collect;
      }};
}

FlyingChestRewardPanel& BuildRewardPanel() {
  const auto canvas = ui::ScreenCanvas("FlyingChestReward", kRewardOrder);
  auto& panel = canvas.Add<FlyingChestRewardPanel>();
  panel.Canvas = *canvas;
  const auto container = ui::Node(canvas, "Container").Centered({500, 200});
  panel.Container = container.rect();
  // Show scales this node, the label's parent, and moves the container. The extra level keeps the
  // two apart, and the offset of 120 lifts the number above the lid.
  const auto pop = ui::Node(container, "Pop").Centered({500, 200}).At({0, 120});
  panel.RewardAmount =
      *ui::Label(pop, "RewardAmount", "$ 0", 110).Colored(ui::kGold).Sized({500, 160});
  return panel;
}

}  // namespace

void BuildFlyingChest(GameScene& scene) {
  if (!FeatureManager::Config().FlyingChest) return;
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  auto& manager = scene.AddManager<FlyingChestManager>("FlyingChestManager");
  manager.Config = &Config();
  manager.Player = scene.knife;
  manager.ChestPrefab = ChestTemplate();
  manager.RewardPanel = BuildRewardPanel();
  // Points at the generator's own list, so Setup reads the path of the level just generated, and
  // the generator has to outlive the manager.
  manager.CoursePoints = &generator.ChunkPoints;
  // Setup has to run before the level starts, since OnGameStart only sets off a chest that Setup
  // has made.
  generator.OnLevelGenerated.Add(manager, [&manager] { manager.Setup(); });
  core::Listen(Events().OnLevelStart, manager, &FlyingChestManager::OnGameStart);
}

}  // namespace dorvent::bonus
