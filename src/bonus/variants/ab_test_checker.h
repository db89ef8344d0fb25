#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::core {
class ABTest;
class BoolValue;
}  // namespace dorvent::core

namespace dorvent::bonus {

/// Activates its objects when a variant of the game holds; never deactivates them.
class ABTestChecker final : public Component {
 public:
  /// Once the A/B set-up has been applied.
  void CheckMyTest();

  const core::ABTest* test = nullptr;
  std::vector<Handle<Object>> objectsToActivate;
};

/// Shows or hides its own object by up to three flags, the later ones overriding the first.
class CheckMyAbTest final : public Component {
 public:
  /// Once the A/B set-up has been applied.
  void OnAbSetup();

  const core::BoolValue* abTest = nullptr;
  const core::BoolValue* secondTest = nullptr;  ///< Optional.
  const core::BoolValue* thirdTest = nullptr;   ///< Optional.
  /// What a true second or third flag makes of the object.
  bool actionOnSecondTest = false;
  /// A true first flag hides the object instead of showing it.
  bool disableMeOnThisTest = false;
};

}  // namespace dorvent::bonus
