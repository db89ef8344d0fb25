/*
 * Once a course is built, and if a key is due, makes a bar beneath the HUD and a key near the
 * checkpoint. The two know each other only through OnKeyPickedUp: the key's KeyPickupHandler
 * raises it with the key object, and the bar's KeyUIHolder then flies that object into a slot.
 */
#include "gameplay/course/build_keys.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/scene/find.h"
#include "engine/ui/kit.h"
#include "gameplay/course/key_pickup_handler.h"
#include "gameplay/course/key_ui_holder.h"
#include "gameplay/course/rotate_coin.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::gameplay {

namespace {

constexpr int kSlots = 3;
constexpr float kSlotSpacing = 104;
constexpr float kDropSeconds = 0.4f;
// Shared by the key in the world and the pictures in the slots, so that one can pass into the
// other.
constexpr const char* kKeyModel = "pickups/chestroom_key";
/// From the start of the checkpoint's piece. The blade reaches it at the top of one jump.
const Vec3 kKeyPlace(0, 6, 4);
constexpr float kReach = 1.5f;
constexpr float kKeyScale = 1.5f;
/// At the end of its flight it looks as large as its slot.
constexpr float kLandedScale = 0.25f;

/// A level gives its key once, however often it is played, and the first level has none.
bool IsKeyDue() {
  const core::GameValues& values = Values();
  return values.useCoins.Value && values.currencyKeys.Value < kSlots &&
         values.lastLevelKeyPickedUp.Value != values.playerLevel.Value;
}

// KeyUIHolder sits on the root and all that is seen hangs beneath the hidden Drop node. The holder
// can thus stay active and hear the event while the bar is out of sight.
void BuildKeyBar(Object& root) {
  ui::Widget(root).Centered({}).At(ui::kTopRight, {-210, -380});
  auto& bar = root.Add<KeyUIHolder>();
  const auto drop = ui::Node(root, "Drop").Hidden();
  const auto plate =
      ui::Box(drop, "Plate", ui::kInk.WithAlpha(0.7f), ui::kRound).Centered({350, 130});
  for (int slot = 0; slot < kSlots; ++slot) {
    // Centres the row on the plate: the three slots lie at -104, 0 and 104.
    const Vec2 place((slot - (kSlots - 1) / 2.0f) * kSlotSpacing, 0);
    const auto empty = ui::Box(plate, "Empty", kWhite.WithAlpha(0.25f), ui::kRound);
    // Both lists grow in step, so an index means the same slot in each.
    bar.keysEmpty.push_back(empty.Centered({94, 94}).At(place));
    bar.keysFilled.push_back(
        ui::Picture(empty, "Filled", ui::ModelPicture{kKeyModel}, 100).Hidden());
  }
  // Starts 110 above its place at no size and settles at full size. KeyUIHolder also runs this
  // state backwards to withdraw the bar.
  bar.dropAnimator = drop.Add<Animator>(AnimatorController().State(
      std::string(KeyUIHolder::kDropState),
      AnimationClip(kDropSeconds)
          .Slide("Plate", kUp * 110.0f, {{0, 1}, {kDropSeconds, 0, Ease::OutBack}})
          .Scale("Plate", {{0, 0}, {kDropSeconds, 1, Ease::OutBack}})));
  core::Listen(root, Events().OnKeyPickedUp).OnRaiseTransform.Add(bar, &KeyUIHolder::KeyPickedUP);
}

void BuildKey(Object& root) {
  // Used twice: first for a steady sparkle around the waiting key, then, with its rate set to 0
  // and more speed, for a burst that comes only when KeyPickupHandler emits it.
  ParticleSettings sparkles{.rate = 6,
                            .looping = true,
                            .radius = 1.2f,
                            .speed = {0.2f, 0.6f},
                            .look = ParticleLook::Spark,
                            .size = {0.4f, 0.7f},
                            .colors = {kWhite, ui::kGold}};
  // Trigger, sparkle and handler share this child, so deactivating it on pick-up ends them
  // together. The key starts beneath it too, but is detached first.
  Object& reach = root.AddChild("Reach").SetLayer(core::layer::kSensor);
  reach.Add<SphereCollider>(kReach).SetTrigger();
  reach.Add<ParticleSystem>(sparkles);
  Object& key = SpawnModel(reach, kKeyModel).SetLocalScale(kKeyScale);
  key.Add<rotateCoin>();

  auto& pickup = reach.Add<KeyPickupHandler>();
  pickup.key = key;
  sparkles.rate = 0;
  sparkles.speed = {3, 7};
  // On the root, because the burst has to outlast the deactivated child.
  pickup.keyPickup = root.Add<ParticleSystem>(sparkles);
  pickup.OnKeyPickedUpGlobal = &Events().OnKeyPickedUp;
  // Runs just before the global event, so the key begins to shrink as its flight begins. Both take
  // kFlightSeconds, and the scale goes from 1.5 to 0.25 by the time it lands.
  pickup.OnKeyPickedUp.Add(key, [&key] {
    core::RequestSound("unlock");
    TweenScale(key, kLandedScale, KeyUIHolder::kFlightSeconds).SetEase(Ease::InQuad);
  });
}

}  // namespace

void BuildKeys(GameScene& scene) {
  Require<LevelGeneration>().OnCourseBuilt.Add(
      scene.hud, [&hud = scene.hud](const CourseSite& site) {
        // Tested for each course as it is built, so the bar exists only where there is a key to
        // take.
        if (site.isCoinLevel || !site.checkpoint || !IsKeyDue()) return;
        Instantiate({"KeyBar", BuildKeyBar}, &hud);
        Instantiate({"Key", BuildKey}, {*site.checkpoint + kKeyPlace, {}, nullptr});
      });
}

}  // namespace dorvent::gameplay
