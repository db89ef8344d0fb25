#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Passes the end of an animation on to whatever is bound to it.
class OnAnimationEndPopup final : public Component {
 public:
  void OnAnimationEnded() { OnAnimationEndEvent.Invoke(); }

  Callbacks<> OnAnimationEndEvent;
};

}  // namespace dorvent::screens
