/*
 * Builds the end where a strip of slabs lies along the course, with two gates in front and a
 * backstop behind. The slabs are not made here: HorizontalSlabManager spawns them in its OnCreate,
 * from the template and settings that it is given. It then reports the length it laid, and the
 * backstop is moved that far out.
 */
#include "core/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/labels.h"
#include "gameplay/checkpoints/on_trigger_actions.h"
#include "gameplay/checkpoints/play_checkpoint_effects_trigger.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/horizontal_slab_manager.h"

namespace dorvent::gameplay {
namespace {

/// The strip lies on its back: Y is along the course, and Z is down.
void BuildSlab(Object& root) {
  auto& view = root.Add<SlabView>();
  const ModelPtr model = LoadModel("course/strip_slab");
  Object& block = SpawnModel(root, *model, "Block");
  block.Add<BoxCollider>(model->bounds);
  // This 1 is a placeholder, as SlabView::Show writes the drawn multiplier into the same
  // SlabHandler.
  MakeFinishSlab(block, 1);
  view.scaleTransform = block;
  view.meshRenderer = block.GetComponentInChildren<MeshRenderer>(Inactive::Include);

  // The face hangs on the root and not on the block, so that SetScale can stretch the block
  // without stretching the text.
  Object& face = ui::WorldCanvas(root, "Face", {460, 300});
  view.label = face.SetLocalPosition(kForward * -0.03f);
  view.text = ui::Label(face, "Multiplier", "", 220).Stretched();
}

HorizontalBonusEndSettingsModel StripSettings() {
  return {.slabModels = {{2, Color::Hex(0x35b6ff)},
                         {3, Color::Hex(0x3ecf5b)},
                         {4, Color::Hex(0x8a6cff)},
                         {5, Color::Hex(0xf562b0)},
                         {10, Color::Hex(0xff8a3d)},
                         {50, Color::Hex(0xffd23f)}},
          .slabViewPrefab = {"Slab", BuildSlab},
          .minMaxSlabLength = {3, 5},
          .totalLength = 48};
}

}  // namespace

Object& AddHorizontalEnd(Object& finish) {
  Object& end = finish.AddChild("HorizontalBonusEnd").SetLocalPosition(kForward * kRunUpLength);
  AddGate(end, "EffectsTrigger").Add<PlayCheckpointEffectsTrigger>();
  Object& fanfare = AddGate(end, "Fanfare");
  fanfare.Add<OnTriggerActions>().OnTriggerEnterAction.Add(fanfare, [&fanfare] {
    core::RequestSound("checkpoint");
    fanfare.SetActive(false);
  });

  Object& backstop = AddBackstop(end, {});
  SpawnModel(backstop, "course/tower_base").SetLocalPosition(kForward * 2.1f);

  // The quarter turn brings the strip's up axis onto the course, so the heights at which the
  // manager stacks slabs become distances.
  Object& strip = end.AddChild("Slabs").SetLocalRotation(Euler(90, 0, 0));
  auto& manager = strip.Add<HorizontalSlabManager>();
  manager.settings = StripSettings();
  manager.OnLaid.Add(backstop,
                     [&backstop](float length) { backstop.SetLocalPosition(kForward * length); });
  return end;
}

}  // namespace dorvent::gameplay
