#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace dorvent::screens {

/// Quickly scales each object to nothing, and then deactivates it.
void ShrinkAway(const std::vector<Handle<Object>>& objects);

}  // namespace dorvent::screens
