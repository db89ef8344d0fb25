/*
 * Merges blended meshes, effects and drawables into one list sorted for blending, then walks it in
 * runs of neighbours that can share a draw. Each run goes to the mesh pass, the effect pass or the
 * drawables themselves. The entries only point into the caller's lists, which must stay unchanged
 * until the drawing is done.
 */
#include "engine/render/passes/transparent_pass.h"

#include <algorithm>

#include "engine/render/passes/effect_pass.h"
#include "engine/render/passes/mesh_pass.h"

namespace dorvent::engine {
namespace {

/// One of the three pointers is set.
struct Entry {
  int order = 0;
  float depth = 0;
  const MeshItem* mesh = nullptr;
  const EffectItem* effect = nullptr;
  Drawable* drawable = nullptr;
};

bool DrawnTogether(const Entry& a, const Entry& b) {
  if (a.mesh && b.mesh) return MeshPass::Alike(*a.mesh, *b.mesh);
  // Only the texture has to match; the blend mode is not compared here.
  if (a.effect && b.effect) return a.effect->texture == b.effect->texture;
  return a.drawable && b.drawable;
}

std::vector<Entry> SortedEntries(const DrawList& list, std::span<const PlacedDrawable> drawables) {
  std::vector<Entry> entries;
  for (const MeshItem& item : list.meshes) {
    if (item.material.blend == Blend::Opaque) continue;
    entries.push_back({.order = item.order, .depth = item.depth, .mesh = &item});
  }
  for (const EffectItem& item : list.effects) {
    // An empty effect would draw nothing, yet split a run in two.
    if (item.range.indexCount == 0) continue;
    entries.push_back({.order = item.order, .depth = item.depth, .effect = &item});
  }
  for (const auto& [drawable, placement] : drawables) {
    entries.push_back({.order = placement.order,
                       .depth = list.DepthOf(placement.position),
                       .drawable = drawable});
  }
  // Depth is negated to put far entries first: depths 3 and 10 sort as -10, -3. Equal keys keep
  // the order of insertion: meshes, effects, drawables.
  std::ranges::stable_sort(entries, {},
                           [](const Entry& entry) { return std::pair(entry.order, -entry.depth); });
  return entries;
}

// The run must hold a single kind, or the result would contain null pointers.
template <class T>
std::vector<const T*> Pick(std::span<const Entry> run, const T* Entry::* member) {
  std::vector<const T*> items;
  for (const Entry& entry : run)
    items.push_back(entry.*member);
  return items;
}

}  // namespace

void DrawTransparent(gl::Device& device, const DrawList& list, const PassSetup& setup,
                     std::span<const PlacedDrawable> drawables, DrawContext* context) {
  const std::vector<Entry> entries = SortedEntries(list, drawables);
  bool effectsUploaded = false;
  for (auto first = entries.begin(); first != entries.end();) {
    // Only neighbours merge, as joining alike entries across a different one would break the
    // sorted order. The search starts after `first`, so a run has at least one entry.
    const auto end = std::find_if_not(
        first + 1, entries.end(), [&](const Entry& entry) { return DrawnTogether(*first, entry); });
    const std::span<const Entry> run(first, end);
    if (first->mesh) {
      device.Resource<MeshPass>().Draw(Pick(run, &Entry::mesh), list, setup);
    } else if (first->effect) {
      auto& effects = device.Resource<EffectPass>();
      // One upload serves all the effect runs until a drawable intervenes; a list without effects
      // skips it.
      if (!std::exchange(effectsUploaded, true)) effects.Upload(list);
      effects.Draw(Pick(run, &Entry::effect), list, setup);
    } else {
      for (const Entry& entry : run)
        entry.drawable->Draw(*context);
      // One flush through the last drawable ends the whole run.
      run.back().drawable->Flush(*context);
      effectsUploaded = false;  // A drawable may have drawn effects of its own.
    }
    first = end;
  }
}

}  // namespace dorvent::engine
