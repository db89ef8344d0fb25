#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Tells others when it is switched on or off. The first activation is told twice: at once, and
/// again at the start, when the rest of the scene is there to hear it.
class OnEnableDisableAction final : public Component {
 public:
  Callbacks<> OnEnableAction;
  Callbacks<> OnDisableAction;

 private:
  void OnEnable() override { OnEnableAction.Invoke(); }
  void OnStart() override { OnEnableAction.Invoke(); }
  void OnDisable() override { OnDisableAction.Invoke(); }
};

/// Passes on the event at the end of an animation.
class OnAnimationEnd final : public Component {
 public:
  Callbacks<> OnAnimationEndEvent;

  void OnAnimationEnded() { OnAnimationEndEvent.Invoke(); }
};

/// Takes its object away when its animation ends. Bind the two methods to the clip's events.
class DeactivateAfterANimationEnd final : public Component {
 public:
  Callbacks<> OnAnimationStarted;
  Callbacks<> OnAnimationEnded;
  bool destroyObjectONEnd = false;

  void OnClipStarted() { OnAnimationStarted.Invoke(); }
  void OnClipEnd();
};

}  // namespace dorvent::core
