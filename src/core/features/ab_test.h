#pragma once

#include <initializer_list>
#include <vector>

#include "core/values/value_asset.h"

namespace dorvent::core {

/// A variant of the game, defined by the values that some switches have while it is on.
class ABTest final {
 public:
  struct Switch {
    BoolValue& value;
    bool criterion;
    bool deactivationEffect;  ///< Switching the test off clears it.
  };

  ABTest(std::initializer_list<Switch> switches) : abTests(switches) {}

  /// An empty test passes.
  bool CheckABTestPass() const;
  void ActivateThisTest();
  void DeactivateThisTest();
  void RemoteActivation(bool on);

 private:
  std::vector<Switch> abTests;
};

}  // namespace dorvent::core
