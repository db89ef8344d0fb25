#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace dorvent::screens {

/// The event that an entrance raises when it is over.
inline constexpr const char* kEntranceEnded = "EntranceEnded";

/// Makes the end screens' entrance play whenever `stage` is activated: after `delay` seconds it
/// fades in, and the descendants of those names pop up one after another.
Animator& AddEntrance(Object& stage, float delay, const std::vector<std::string>& parts);

}  // namespace dorvent::screens
