/*
 * Tells playing from transitioning by whether the animator has a next state. The playing checks
 * need there to be none, and the transitioning checks look only at the state being entered: while
 * A fades to B, only B matches.
 */
#include "core/objects/animators.h"

#include "engine/animation/animator.h"

namespace dorvent::core {

bool Animators::IsPlayingAnimation(const Animator& animator, std::string_view name) {
  return !animator.nextState() && animator.currentState().name == name;
}

bool Animators::IsPlayingAnimationTag(const Animator& animator, std::string_view tag) {
  return !animator.nextState() && animator.currentState().tag == tag;
}

bool Animators::IsTransitioningToAnimation(const Animator& animator, std::string_view name) {
  const auto next = animator.nextState();
  return next && next->name == name;
}

bool Animators::IsTransitioningToAnimationTag(const Animator& animator, std::string_view tag) {
  const auto next = animator.nextState();
  return next && next->tag == tag;
}

}  // namespace dorvent::core
