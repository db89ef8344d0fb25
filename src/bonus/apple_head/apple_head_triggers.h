#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::bonus {

/// An area of the apple head that tells once, when the knife first enters it, whatever passes
/// through it afterwards.
class AppleHeadAreaTrigger : public Component, public ContactListener {
 public:
  Callbacks<> triggerEnterEvent;
  bool playerEnteredArea = false;

 private:
  void OnTriggerEnter(Collider& other) final;
};

/// Before the head: the face starts at the coming knife.
class AppleHeadShockTrigger final : public AppleHeadAreaTrigger {};

/// Past the head: the chunk's count of apples starts again.
class AppleHeadResetTrigger final : public AppleHeadAreaTrigger {};

}  // namespace dorvent::bonus
