/*
 * Makes a template that sets up a camera and sample objects, and removes itself soon after. The
 * samples stand at two distances, so that materials are met both within and beyond the reach of
 * shadows.
 */
#include "core/boot/shader_warm_up.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"

namespace dorvent::core {

namespace {

// Draws nothing itself. It is there to ask for the scene through its placement.
class OneFrameOfScene final : public Component, public Drawable {
 public:
  Placement placement() const override { return {.pass = Pass::Overlay, .needsScene = true}; }
  void Draw(DrawContext&) override {}

 private:
  void OnCreate() override {
    CallAfter(0, [this] { object().Destroy(); });
  }
};

/// A textured, a glossy and a matt mesh.
void AddSamples(Object& root, float distance) {
  Object& samples = root.AddChild("Samples").SetLocalPosition(kForward * distance);
  SpawnModel(samples, "pickups/candy");
  SpawnModel(samples, "pickups/star");
  // Changed on this star's own material, so the star before it stays glossy.
  SpawnModel(samples, "pickups/star").GetComponentInChildren<MeshRenderer>()->OwnMaterial()->gloss =
      0;
  samples.Add<ParticleSystem>().Emit(1);
}

}  // namespace

Template ShaderWarmUp() {
  return {"ShaderWarmUp", [](Object& root) {
            root.Add<Camera>();
            root.Add<OneFrameOfScene>();
            const float shadowDistance = Shared<Environment>().shadowDistance;
            // With a shadow distance of 40, the samples stand at 10 and 80.
            AddSamples(root, shadowDistance / 4);
            AddSamples(root, shadowDistance * 2);
          }};
}

}  // namespace dorvent::core
