#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

/// Plays the clips of a controller on its object's parts, on game time. Disabling the component
/// pauses it; deactivating its object sends it back to its first states, keeping the bools.
class Animator final : public Component {
 public:
  /// Valid until the controller is replaced.
  struct StateInfo {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;  ///< 1 after one pass of the clip, and it keeps growing.
  };

  Animator() = default;
  explicit Animator(AnimatorController controller);

  float speed = 1;  ///< 0 or more.
  bool unscaledTime = false;

  /// Starts over. Parts are found, and their rest poses taken, when they are first posed.
  void SetController(AnimatorController controller);
  void SetController(std::shared_ptr<const AnimatorController> controller);

  /// Enters a state, in whichever layer has it, and shows its pose at once.
  void Play(std::string_view name, float normalizedTime = 0);
  /// Back to the first state of every layer.
  void Restart();

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return bools_.contains(name); }
  /// Stays set until a transition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetLayerWeight(int layer, float weight);

  /// During a cross-fade, the state that is being left.
  StateInfo currentState(int layer = 0) const;
  /// Only during a cross-fade.
  std::optional<StateInfo> nextState(int layer = 0) const;

  /// `apply` gets the channel's value whenever it changes; `rest` where no playing clip has it.
  void BindChannel(const std::string& name, float rest, std::function<void(float)> apply);
  /// The handlers of the clips' events of that name: `OnEvent("OnPop").Add(this, &Gift::OnPop)`.
  Callbacks<>& OnEvent(const std::string& name) { return events_[name]; }

 private:
  using Property = AnimationClip::Property;

  struct Playhead {
    const AnimatorController::NamedState* state = nullptr;
    double time = 0;
    bool fresh = true;  ///< An event at exactly `time` is still to be raised.
  };

  struct LayerPlayback {
    Playhead playing;
    Playhead leaving;  ///< Has a state only during a cross-fade.
    float blendElapsed = 0;
    float blendDuration = 0;
    float weight = 1;
  };

  /// One animated property of one part, or one channel.
  struct Binding {
    Property property;
    std::string name;
    Vec3 neutral;
    std::function<void(Vec3)> apply;
    std::optional<Vec3> shown;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void TakeTransition(LayerPlayback& playback, const AnimatorController::Layer& layer);
  bool Holds(const Transition& transition, const Playhead& playhead) const;
  static void Advance(Playhead& playhead, float seconds, std::vector<std::string>& events);
  void BindParts();
  void BindPart(Property property, const std::string& name);
  void Pose();
  Vec3 Evaluate(const Binding& binding) const;
  static Vec3 Sample(const Playhead& playhead, const Binding& binding, Vec3 fallback);
  static StateInfo Describe(const Playhead& playhead);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerPlayback> layers_;
  std::vector<Binding> bindings_;
  std::set<std::string> bools_;  ///< Those that are true.
  std::set<std::string> triggers_;
  std::map<std::string, Callbacks<>> events_;
  bool partsBound_ = false;
};

}  // namespace dorvent::engine
