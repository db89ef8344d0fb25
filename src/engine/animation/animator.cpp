/*
 * Each frame, Update lets a layer take at most one transition, moves its playheads on and collects
 * the names of the events they pass; Pose then works out each binding's value from all layers and
 * writes those that changed. Playheads point straight into the controller's states, so layers_ is
 * rebuilt whenever controller_ is replaced, and its entries match the controller's layers by
 * index. Bindings, bools, triggers and handlers belong to the animator and outlast a change of
 * controller.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvent::engine {
namespace {

const AnimatorController::NamedState* FindState(const AnimatorController::Layer& layer,
                                                std::string_view name) {
  const auto found = std::ranges::find(layer.states, name, &AnimatorController::NamedState::name);
  return found == layer.states.end() ? nullptr : &*found;
}

/// Writes a clip's value on top of the pose that the part has now.
std::function<void(Vec3)> PartWriter(Handle<Object> part, AnimationClip::Property property) {
  // The pose captured here is the one that later values are laid on, so writes replace one another
  // instead of adding up: with a rest x of 5, the values 1 and then 2 give 6 and then 7.
  return [part, property, position = part->localPosition(), rotation = part->localRotation(),
          scale = part->localScale()](Vec3 value) {
    if (!part) return;
    if (property == AnimationClip::Property::Position) {
      part->SetLocalPosition(position + value);
    } else if (property == AnimationClip::Property::Rotation) {
      part->SetLocalRotation(rotation * Euler(value));
    } else {
      part->SetLocalScale(scale * value);
    }
  };
}

}  // namespace

Animator::Animator(AnimatorController controller) {
  SetController(std::move(controller));
}

void Animator::SetController(AnimatorController controller) {
  SetController(std::make_shared<const AnimatorController>(std::move(controller)));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // bindings_ is kept: a part bound under an earlier controller keeps the rest pose taken then,
  // and BindParts adds only the bindings that are still missing.
  partsBound_ = false;
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorController::Layer& layer : controller_->layers()) {
    // The weight is copied, so SetLayerWeight affects this animator and not others that share the
    // controller.
    layers_.push_back({.weight = layer.weight});
  }
  Restart();
}

void Animator::Restart() {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const auto& states = controller_->layers()[i].states;
    layers_[i].playing = {states.empty() ? nullptr : &states.front()};
    layers_[i].leaving = {};
  }
  if (activeAndEnabled()) Pose();
}

void Animator::Play(std::string_view name, float normalizedTime) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const auto* state = FindState(controller_->layers()[i], name);
    if (!state) continue;
    // A cut, without a cross-fade. A start of 1.5 in a clip of 2 seconds puts the playhead at 3,
    // and a negative start counts as 0. The first layer that has the name wins.
    layers_[i].playing = {state, std::max(0.0f, normalizedTime) * state->clip.length()};
    layers_[i].leaving = {};
    Pose();
    return;
  }
  LogError("The animator of \"{}\" has no state \"{}\"", object().name(), name);
}

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    bools_.insert(name);
  } else {
    bools_.erase(name);
  }
}

void Animator::SetLayerWeight(int layer, float weight) {
  layers_.at(layer).weight = Clamp01(weight);
}

Animator::StateInfo Animator::currentState(int layer) const {
  // Without layers any index gives an empty answer; otherwise at() throws for one that is out of
  // range.
  if (layers_.empty()) return {};
  const LayerPlayback& playback = layers_.at(layer);
  return Describe(playback.leaving.state ? playback.leaving : playback.playing);
}

std::optional<Animator::StateInfo> Animator::nextState(int layer) const {
  if (layers_.empty() || !layers_.at(layer).leaving.state) return std::nullopt;
  return Describe(layers_[layer].playing);
}

void Animator::BindChannel(const std::string& name, float rest, std::function<void(float)> apply) {
  // The channel's number travels in x. `shown` starts empty here, so the first Pose calls `apply`
  // even for the rest value.
  bindings_.push_back({Property::Channel, name, kRight * rest,
                       [apply = std::move(apply)](Vec3 value) { apply(value.x); }});
}

void Animator::OnEnable() {
  Pose();
}

void Animator::OnDisable() {
  // If only the component was disabled, playheads and triggers stay as they are, ready to go on.
  if (object().active()) return;
  triggers_.clear();
  Restart();
}

void Animator::Update() {
  const float seconds =
      (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, speed);
  std::vector<std::string> events;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerPlayback& playback = layers_[i];
    if (!playback.playing.state) continue;
    // This comes before Advance, so that a state entered now already plays this frame's seconds.
    TakeTransition(playback, controller_->layers()[i]);
    Advance(playback.playing, seconds, events);
    // The state being left moves on without Advance, so it raises no more events.
    playback.leaving.time += seconds;
    playback.blendElapsed += seconds;
    // This also covers a blend of 0: the fade ends in the frame it began in, before Evaluate could
    // divide by that duration.
    if (playback.blendElapsed >= playback.blendDuration) playback.leaving = {};
  }
  Pose();

  // Last of all, since a handler may play another state, replace the controller or destroy us.
  const Handle<Animator> self = this;
  for (const std::string& name : events) {
    if (self) OnEvent(name).Invoke();
  }
}

void Animator::TakeTransition(LayerPlayback& playback, const AnimatorController::Layer& layer) {
  for (const Transition& transition : layer.transitions) {
    if (!Holds(transition, playback.playing)) continue;
    // The first layer to use a trigger takes it away from the layers after it, even within the
    // same frame.
    triggers_.erase(transition.trigger);
    // If a fade was still running, the state it was leaving is dropped, and the new fade starts
    // from the one that was coming in.
    playback.leaving = std::exchange(playback.playing, {FindState(layer, transition.to)});
    playback.blendElapsed = 0;
    playback.blendDuration = transition.blend;
    return;
  }
}

bool Animator::Holds(const Transition& transition, const Playhead& playhead) const {
  const std::string& state = playhead.state->name;
  if (transition.from.empty()) {
    // Without a trigger to use up, it would enter its state anew in every frame.
    if (transition.trigger.empty() && transition.to == state) return false;
  } else if (transition.from != state) {
    return false;
  }
  // The playhead's time is not wrapped, so a looping clip also meets this once its first pass is
  // over, and goes on meeting it.
  if (transition.atEnd && playhead.time < playhead.state->clip.length()) return false;
  if (!transition.trigger.empty() && !triggers_.contains(transition.trigger)) return false;
  return std::ranges::all_of(transition.when, [this](const auto& condition) {
    return GetBool(condition.first) == condition.second;
  });
}

void Animator::Advance(Playhead& playhead, float seconds, std::vector<std::string>& events) {
  // A step of zero must not clear `fresh`, or an animator held at speed 0 would lose the event at
  // its starting moment.
  if (seconds <= 0) return;
  const AnimationClip& clip = playhead.state->clip;
  const double from = std::exchange(playhead.time, playhead.time + seconds);
  const bool fresh = std::exchange(playhead.fresh, false);

  // A step may cross the end of a pass. In a looping clip of 1 second, going from 0.9 to 1.1
  // covers passes 0 and 1: an event at 0 has the moments 0 and 1, and only the second lies in the
  // step.
  const double firstPass = clip.loops() ? std::floor(from / clip.length()) : 0;
  const double lastPass = clip.loops() ? std::floor(playhead.time / clip.length()) : 0;
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationClip::TimedEvent& event : clip.events()) {
      const double moment = pass * clip.length() + event.time;
      const bool ahead = moment > from || (fresh && moment == from);
      if (ahead && moment <= playhead.time) events.push_back(event.name);
    }
  }
}

void Animator::BindParts() {
  // The flag is set only when there is a controller, so a Pose without one does not use up the
  // binding.
  if (!controller_ || std::exchange(partsBound_, true)) return;
  for (const AnimatorController::Layer& layer : controller_->layers()) {
    // States that are not playing are bound too, so that a part's rest pose is read before their
    // clips move it.
    for (const AnimatorController::NamedState& state : layer.states) {
      for (const AnimationClip::Track& track : state.clip.tracks()) {
        if (track.property != Property::Channel) BindPart(track.property, track.name);
      }
    }
  }
}

void Animator::BindPart(Property property, const std::string& name) {
  const bool bound = std::ranges::any_of(bindings_, [&](const Binding& binding) {
    return binding.property == property && binding.name == name;
  });
  if (bound) return;

  // A model may lack a part that others with the same controller have.
  const Handle<Object> part = name.empty() ? Handle(object()) : object().FindDescendant(name);
  if (!part) return;
  const Vec3 neutral(property == Property::Scale ? 1 : 0);
  // `shown` starts at neutral, so a part is left untouched until a clip moves it away from rest.
  bindings_.push_back({property, name, neutral, PartWriter(part, property), neutral});
}

void Animator::Pose() {
  BindParts();
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    // A value that stands still is not written again, so that it does not fight other movers.
    const Vec3 value = Evaluate(bindings_[i]);
    if (std::exchange(bindings_[i].shown, value) != value) bindings_[i].apply(value);
  }
}

// Layers are stacked from the first to the last. If the first gives 2 and the next gives 6 at
// weight 0.25, the result is 3; a state without a matching track hands on what lies below it, so
// the result stays 2.
Vec3 Animator::Evaluate(const Binding& binding) const {
  Vec3 below = binding.neutral;
  for (const LayerPlayback& layer : layers_) {
    Vec3 value = Sample(layer.playing, binding, below);
    if (layer.leaving.state) {
      const float blend = layer.blendElapsed / layer.blendDuration;
      value = Lerp(Sample(layer.leaving, binding, below), value, blend);
    }
    below = layer.weight < 1 ? Lerp(below, value, layer.weight) : value;
  }
  return below;
}

Vec3 Animator::Sample(const Playhead& playhead, const Binding& binding, Vec3 fallback) {
  if (!playhead.state) return fallback;
  const AnimationClip& clip = playhead.state->clip;
  // The time is wrapped in double before it is narrowed, so a loop that has run for long keeps its
  // precision.
  const auto time =
      static_cast<float>(clip.loops() ? std::fmod(playhead.time, clip.length())
                                      : std::min<double>(playhead.time, clip.length()));
  std::optional<Vec3> value;
  for (const AnimationClip::Track& track : clip.tracks()) {
    if (track.property != binding.property || track.name != binding.name) continue;
    const Vec3 sample = track.curve.Evaluate(time);
    if (!value) {
      value = sample;
    } else {
      // Several tracks for the same property of one part combine: scales of 2 and 1.5 give 3,
      // while offsets add up.
      value = binding.property == Property::Scale ? *value * sample : *value + sample;
    }
  }
  return value.value_or(fallback);
}

Animator::StateInfo Animator::Describe(const Playhead& playhead) {
  if (!playhead.state) return {};
  return {playhead.state->name, playhead.state->tag,
          static_cast<float>(playhead.time / playhead.state->clip.length())};
}

}  // namespace dorvent::engine
