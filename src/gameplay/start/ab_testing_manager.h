#pragma once

#include "core/boot/initializable.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Copies the remote flags into the A/B tests when it is created, so it is added before whatever
/// reads them. As the first start-up step it saves.
class ABTestingManager final : public Component, public core::IInitializable {
 public:
  int order = 0;

  int InitOrder() const override { return order; }
  void OnInitialized(Action callback) override;
  /// Only logs whether the internet can be reached.
  void CheckConnectivity() { StartRoutine(Probe()); }

 private:
  void OnCreate() override;
  static Routine Probe();
};

}  // namespace dorvent::gameplay
