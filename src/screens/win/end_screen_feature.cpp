/*
 * Shows a step, then waits until it completes or is destroyed.
 */
#include "screens/win/end_screen_feature.h"

namespace dorvent::screens {

Routine EndScreenFeature::Show() {
  OnShow();
  co_await Until([self = Handle<EndScreenFeature>(this)] { return !self || self->Completed(); });
}

}  // namespace dorvent::screens
