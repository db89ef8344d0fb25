#pragma once

#include <string>

#include "engine/geometry/model.h"
#include "engine/scene/object.h"

namespace dorvent::engine {

/// Gives `object` a child with a MeshRenderer for each part of the model, named after the part and
/// placed at its pivot.
void AddModelParts(Object& object, const Model& model);

/// A new child of `parent` that holds the model's parts.
Object& SpawnModel(Object& parent, const Model& model, std::string name = "Model");
/// The same for LoadModel(path, variant); "targets/apple" gives a child named "apple".
Object& SpawnModel(Object& parent, std::string_view path, const ModelVariant& variant = {});

}  // namespace dorvent::engine
