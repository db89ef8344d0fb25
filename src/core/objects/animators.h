#pragma once

#include <string_view>

#include "engine/namespace.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::core {

inline namespace Animators {

// These ask about the first layer. During a cross-fade, no state counts as playing.

bool IsPlayingAnimation(const Animator& animator, std::string_view name);
bool IsPlayingAnimationTag(const Animator& animator, std::string_view tag);
bool IsTransitioningToAnimation(const Animator& animator, std::string_view name);
bool IsTransitioningToAnimationTag(const Animator& animator, std::string_view tag);

}  // namespace Animators

}  // namespace dorvent::core
