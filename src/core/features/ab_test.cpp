/*
 * Treats a list of switches as one: tests them against their criteria, sets them, or clears them.
 */
#include "core/features/ab_test.h"

#include <algorithm>

namespace dorvent::core {

bool ABTest::CheckABTestPass() const {
  return std::ranges::all_of(
      abTests, [](const Switch& entry) { return entry.value.Value == entry.criterion; });
}

void ABTest::ActivateThisTest() {
  for (const Switch& entry : abTests)
    entry.value.SetMyValue(entry.criterion);
}

void ABTest::DeactivateThisTest() {
  for (const Switch& entry : abTests) {
    // Only switches that are now true and carry the flag are written; the others keep the value
    // that activation gave them.
    if (entry.value.Value && entry.deactivationEffect) entry.value.SetMyValue(false);
  }
}

void ABTest::RemoteActivation(bool on) {
  if (on) {
    ActivateThisTest();
  } else {
    DeactivateThisTest();
  }
}

}  // namespace dorvent::core
