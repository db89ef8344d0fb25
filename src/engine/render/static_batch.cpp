/*
 * Merges the meshes of still objects into a few larger ones. A first pass sorts the usable
 * renderers into groups by grid cell and look, and disables them. A second pass makes one child of
 * the root for each group, with the group's look and a combined mesh in the root's own space.
 */
#include "engine/render/static_batch.h"

#include <algorithm>

#include "engine/geometry/mesh_tools.h"
#include "engine/render/mesh_renderer.h"

namespace dorvent::engine {
namespace {

constexpr float kCellSize = 16;

struct Group {
  const MeshRenderer* first = nullptr;
  Vec3 cell;
  std::vector<PlacedMesh> pieces;
};

bool LookAlike(const MeshRenderer& a, const MeshRenderer& b) {
  return a.materials == b.materials && a.tint == b.tint && a.castsShadows == b.castsShadows &&
         a.order == b.order;
}

}  // namespace

void BatchStatic(std::span<const Handle<Object>> objects, Object& root) {
  const Mat4 toRoot = glm::inverse(root.worldMatrix());
  std::vector<Group> groups;
  for (const Handle<Object>& object : objects) {
    const auto renderer =
        object && object->active() ? object->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->enabled() || !renderer->mesh) continue;
    // The cell comes from the object's origin, not its mesh: x = 17 falls in cell 1 and x = -1 in
    // cell -1.
    const Vec3 cell = glm::floor(object->position() / kCellSize);
    const auto found = std::ranges::find_if(groups, [&](const Group& group) {
      return group.cell == cell && LookAlike(*group.first, *renderer);
    });
    Group& group =
        found != groups.end() ? *found : groups.emplace_back(Group{renderer.get(), cell});
    group.pieces.push_back({renderer->mesh.get(), toRoot * object->worldMatrix()});
    renderer->SetEnabled(false);
  }

  for (const Group& group : groups) {
    Object& batch = root.AddChild("Static batch");
    group.first->CopyLookTo(batch);
    const auto renderer = batch.GetComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(CombineMeshes(group.pieces));
    // The renderer copied from was disabled above, so the batch is switched on whatever state it
    // took over.
    renderer->SetEnabled(true);
  }
}

}  // namespace dorvent::engine
