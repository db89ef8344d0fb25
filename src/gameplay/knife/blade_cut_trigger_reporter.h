#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

class KnifeCollisionChecker;

/// Beside the blade's trigger: tells the knife of each new object that the blade is in. The trigger
/// starts disabled, and is switched on once the scene has settled.
class BladeCutTriggerReporter final : public Component, public ContactListener {
 public:
  /// The blade forgets what it last touched once it has been clear for this many seconds.
  static constexpr float kMemory = 0.1f;

  /// The id of the object that was reported last, or 0.
  std::uint64_t lastReported() const { return instanceId; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerStay(Collider& other) override;

  Handle<KnifeCollisionChecker> kcc;
  std::uint64_t instanceId = 0;
  TaskHandle reset_;
};

}  // namespace dorvent::gameplay
