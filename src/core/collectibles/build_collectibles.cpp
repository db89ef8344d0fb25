/*
 * Assembles the pickup controller and the spots where pickups appear. A spot starts with a burst
 * effect, a trigger and a maker function, but no look; the look is built when the view calls that
 * function with a type. The maker first asks a table shared by the whole run, where features can
 * put their own builders, and otherwise falls back to the standard model.
 */
#include "core/collectibles/build_collectibles.h"

#include <array>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

namespace {

/// Wider than any look, so that a near miss counts.
constexpr float kReach = 1.3f;
/// Lifts a pickup out of the scenery, also in shadow.
constexpr Color kGlow = Color::Hex(0x24200f);

/// Bobs and sways about the direction of the camera. A full turn would mirror the letters.
class Hover final : public Component {
 private:
  // With the sway of 24, the yaw stays between -49 and -1 degrees.
  static constexpr float kYawToCamera = -25;
  static constexpr float kSway = 24;
  static constexpr float kBob = 0.14f;

  void Update() override {
    const float now = Time::Now();
    // The position is set outright, so a look cannot be shifted from its spot; move the spot
    // instead.
    object().SetLocalPosition(kUp * (kBob * std::sin(now * 3)));
    object().SetLocalRotation(Euler(0, kYawToCamera + kSway * std::sin(now * 2), 0));
  }
};

ParticleSettings Sparkles() {
  return {.radius = 0.9f,
          .speed = {0.2f, 0.6f},
          .look = ParticleLook::Spark,
          .size = {0.3f, 0.5f},
          .colors = {kWhite, Color::Hex(0xfff0a0)}};
}

// One slot for each type; an empty one means the standard model.
struct FeatureLooks {
  std::array<std::function<Object&(Object& spot)>, kCollectibleTypeCount> makers;
};

Object& MakeLook(Object& spot, CollectibleTypes type) {
  // A feature's look is returned as it is, without the hover, glow or glints added below. A type
  // outside the table makes `at` throw.
  if (const auto& make = Shared<FeatureLooks>().makers.at(static_cast<std::size_t>(type))) {
    return make(spot);
  }
  Object& look = SpawnModel(spot, CollectibleModel(type));
  look.Add<Hover>();
  // The model must contain a mesh renderer, as the result is used unchecked.
  look.GetComponentInChildren<MeshRenderer>(Inactive::Include)->OwnMaterial()->emission = kGlow;
  ParticleSettings glints = Sparkles();
  glints.rate = 5;
  glints.looping = true;
  look.Add<ParticleSystem>(glints);
  return look;
}

ParticleSystem& AddBurst(Object& spot) {
  ParticleSettings burst = Sparkles();
  burst.burst = 20;
  // The burst stays still until it is played on purpose.
  burst.playOnEnable = false;
  burst.speed = {3, 7};
  burst.drag = 0.9f;
  burst.look = ParticleLook::Star;
  return spot.AddChild("CollectParticles").Add<ParticleSystem>(burst);
}

}  // namespace

CollectibleController& BuildCollectibleController() {
  Object& object = NewObject("CollectibleController");
  auto& controller = object.Add<CollectibleController>();
  controller.collectibleHandler = object.Add<CollectibleHandler>();
  return controller;
}

CollectibleView& AddCollectibleSpot(Object& chunk, Vec3 localPosition) {
  Object& spot =
      chunk.AddChild("Collectible").SetLayer(layer::kSensor).SetLocalPosition(localPosition);
  auto& view = spot.Add<CollectibleView>();
  view.collectParticles = AddBurst(spot);
  // The view sits on the spot that it refers to, so the reference holds while the view exists.
  view.makeGraphic = [&spot](CollectibleTypes type) -> Object& { return MakeLook(spot, type); };
  spot.Add<SphereCollider>(kReach).SetTrigger();
  return view;
}

void SetCollectibleLook(CollectibleTypes type, std::function<Object&(Object& spot)> make) {
  // Looks that were already made stay as they are; the table is read anew for each one.
  Shared<FeatureLooks>().makers.at(static_cast<std::size_t>(type)) = std::move(make);
}

}  // namespace dorvent::core
