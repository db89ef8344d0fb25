/*
 * Builds scene objects from a loaded model: both SpawnModel forms come down to one new child of
 * the parent, beneath which AddModelParts hangs the parts.
 */
#include "engine/render/spawn_model.h"

#include "engine/render/mesh_renderer.h"

namespace dorvent::engine {

void AddModelParts(Object& object, const Model& model) {
  for (const ModelPart& part : model.parts) {
    object.AddChild(part.name)
        .SetLocalPosition(part.pivot)
        .Add<MeshRenderer>(part.mesh, part.materials);
  }
}

Object& SpawnModel(Object& parent, const Model& model, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  AddModelParts(object, model);
  return object;
}

Object& SpawnModel(Object& parent, std::string_view path, const ModelVariant& variant) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "apple" stays whole.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return SpawnModel(parent, *LoadModel(path, variant), std::string(name));
}

}  // namespace dorvent::engine
