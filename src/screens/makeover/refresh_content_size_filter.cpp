/*
 * Makes a layout place its children again by changing its spacing for one frame and then changing
 * it back.
 */
#include "screens/makeover/refresh_content_size_filter.h"

#include "engine/ui/layout.h"

namespace dorvent::screens {
namespace {

constexpr int kPasses = 3;
constexpr float kNudge = 0.001f;

}  // namespace

void RefreshContentSizeFilter::StopRefresh() {
  StopAllRoutines();
  Refresh();
}

Routine RefreshContentSizeFilter::Nudge(bool forEver) {
  const auto layout = object().GetComponent<ui::Layout>();
  if (!layout) co_return;
  // With forEver the step is 0, so pass stays at 0 and only stopping the routine ends the loop.
  for (int pass = 0; pass < kPasses; pass += forEver ? 0 : 1) {
    layout->EditRules().spacing += kNudge;
    co_await EndOfFrame();
    layout->EditRules().spacing -= kNudge;
  }
}

}  // namespace dorvent::screens
