#pragma once

#include <span>

#include "engine/scene/object.h"

namespace dorvent::engine {

/// Bakes the meshes of objects that will never again move against `root`, change or be hidden into
/// a few new children of it, and disables their own renderers. Neighbours with the same materials
/// become one mesh, so far-off groups can still be culled. Dead and inactive objects are skipped.
///
/// The renderer shares draw calls without this; it saves the work done each frame for each object.
void BatchStatic(std::span<const Handle<Object>> objects, Object& root);

}  // namespace dorvent::engine
