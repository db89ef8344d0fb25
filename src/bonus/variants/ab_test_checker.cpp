/*
 * Switches objects by A/B flags, once the set-up has been applied: one component acts on a list,
 * the other on its own object.
 */
#include "bonus/variants/ab_test_checker.h"

#include "core/features/ab_test.h"
#include "core/values/value_asset.h"

namespace dorvent::bonus {

void ABTestChecker::CheckMyTest() {
  if (!test || !test->CheckABTestPass()) return;
  for (const Handle<Object>& object : objectsToActivate) {
    if (object) object->SetActive(true);
  }
}

void CheckMyAbTest::OnAbSetup() {
  // Without any flag set, the object keeps this state.
  bool active = object().activeSelf();
  if (abTest) active = abTest->Value && !disableMeOnThisTest;
  if (secondTest && secondTest->Value) active = actionOnSecondTest;
  if (thirdTest && thirdTest->Value) active = actionOnSecondTest;
  object().SetActive(active);
}

}  // namespace dorvent::bonus
