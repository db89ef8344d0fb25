/*
 * Builds up layers of states and transitions through chained calls, all of which work on the last
 * layer. Connect is the gate for the transitions, including those that Switch and OneShot make, so
 * a stored one names states that its layer has.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "platform/log.h"

namespace dorvent::engine {

AnimatorController& AnimatorController::State(std::string name, AnimationClip clip,
                                              std::string tag) {
  layers_.back().states.push_back({std::move(name), std::move(clip), std::move(tag)});
  return *this;
}

AnimatorController& AnimatorController::Connect(Transition transition) {
  Layer& layer = layers_.back();
  // The check runs at once, so a state added later does not rescue a transition that was refused.
  const auto exists = [&layer](const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(),
                       [&name](const NamedState& state) { return state.name == name; });
  };
  if (exists(transition.to) && (transition.from.empty() || exists(transition.from))) {
    layer.transitions.push_back(std::move(transition));
  } else {
    LogError("Transition from '{}' to '{}' names an unknown state", transition.from, transition.to);
  }
  return *this;
}

AnimatorController& AnimatorController::Switch(const std::string& parameter, const std::string& off,
                                               const std::string& on, float blend) {
  Connect({.from = off, .to = on, .when = {{parameter, true}}, .blend = blend});
  return Connect({.from = on, .to = off, .when = {{parameter, false}}, .blend = blend});
}

AnimatorController& AnimatorController::OneShot(const std::string& trigger, AnimationClip clip,
                                                float blend) {
  // Without this, the one-shot's own state would be the layer's first and would play from the
  // start.
  if (layers_.back().states.empty()) State("Rest", AnimationClip());
  State(trigger, std::move(clip));
  // `from` stays empty, so the trigger works from any state and also restarts the clip while it is
  // playing.
  Connect({.to = trigger, .trigger = trigger, .blend = blend});
  const std::string& first = layers_.back().states.front().name;
  // The way back opens only when the clip is over, so its fade begins after the last moment of the
  // clip.
  return Connect({.from = trigger, .to = first, .atEnd = true, .blend = blend});
}

AnimatorController& AnimatorController::NextLayer(float weight) {
  layers_.emplace_back().weight = weight;
  return *this;
}

}  // namespace dorvent::engine
