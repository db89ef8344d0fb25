/*
 * Each click flips the test, raises the shared event and then calls UseDebug on the DebugOptions
 * above it, if there is one. Enabled binders hear that event, the clicked one included, and
 * repaint their buttons.
 */
#include "screens/debug/button_binder.h"

#include "core/events/game_events.h"
#include "core/features/ab_test.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/debug/debug_options.h"

namespace dorvent::screens {

void ButtonBinder::ActivateMyTest() {
  // The flip comes before the event, so the binders that hear it read the new state.
  myTest.RemoteActivation(!myTest.CheckABTestPass());
  Events()._DebugOnButtonBinderClicked.RaiseABTest(myTest);
  if (const auto dOptions = object().GetComponentInParent<DebugOptions>()) dOptions->UseDebug(true);
}

void ButtonBinder::OnCreate() {
  object().GetComponent<ui::Button>()->onClick.Add(this, &ButtonBinder::ActivateMyTest);
}

void ButtonBinder::OnEnable() {
  Events()._DebugOnButtonBinderClicked.OnRaiseABTest.Add(this, &ButtonBinder::OnAbTestActivated);
  ShowState();
}

void ButtonBinder::OnDisable() {
  Events()._DebugOnButtonBinderClicked.OnRaiseABTest.RemoveAllOf(this);
}

void ButtonBinder::OnAbTestActivated() {
  if (!myTest.CheckABTestPass()) myTest.DeactivateThisTest();
  ShowState();
}

void ButtonBinder::ShowState() {
  buttonImage->color = myTest.CheckABTestPass() ? active : inActive;
}

}  // namespace dorvent::screens
