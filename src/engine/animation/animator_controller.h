#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace dorvent::engine {

/// A way from one state to another, taken as soon as all its conditions hold.
struct Transition {
  std::string from{};  ///< Empty for any state of the layer.
  std::string to{};
  std::string trigger{};                             ///< Must be set, and is used up.
  std::vector<std::pair<std::string, bool>> when{};  ///< Bool parameters and their values.
  bool atEnd = false;                                ///< Waits until `from` has played once.
  float blend = 0;                                   ///< Seconds of cross-fade.
};

/// The states of an Animator and the ways between them.
///
///     AnimatorController()
///         .State("Idle", idle)
///         .State("Sad", sad)
///         .Switch("sad", "Idle", "Sad")
///         .OneShot("Feed", chew)
class AnimatorController final {
 public:
  struct NamedState {
    std::string name;
    AnimationClip clip;
    std::string tag;
  };

  struct Layer {
    float weight = 1;
    std::vector<NamedState> states;
    std::vector<Transition> transitions;  ///< The first that holds is taken.
  };

  static constexpr float kDefaultBlend = 0.1f;

  /// A layer starts in its first state.
  AnimatorController& State(std::string name, AnimationClip clip, std::string tag = {});
  /// Add its states first.
  AnimatorController& Connect(Transition transition);
  /// Moves between two states as a bool parameter goes on and off.
  AnimatorController& Switch(const std::string& parameter, const std::string& off,
                             const std::string& on, float blend = kDefaultBlend);
  /// A state named after the trigger that plays it, after which the layer's first state resumes.
  AnimatorController& OneShot(const std::string& trigger, AnimationClip clip,
                              float blend = kDefaultBlend);
  /// What is added from here on goes into a new layer, which overrides the earlier ones by its
  /// weight in whatever it animates.
  AnimatorController& NextLayer(float weight = 1);

  const std::vector<Layer>& layers() const { return layers_; }

 private:
  std::vector<Layer> layers_{Layer{}};
};

}  // namespace dorvent::engine
