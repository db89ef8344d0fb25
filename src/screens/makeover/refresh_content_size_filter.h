#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Has the layout on its object place its children again, by nudging its spacing to and fro.
class RefreshContentSizeFilter final : public Component {
 public:
  /// For a few frames. Does nothing while its object is inactive.
  void Refresh() { StartRoutine(Nudge(false)); }
  /// Until it is stopped or disabled.
  void StartRefresh() { StartRoutine(Nudge(true)); }
  void StopRefresh();

 private:
  void OnDisable() override { StopAllRoutines(); }
  Routine Nudge(bool forEver);
};

}  // namespace dorvent::screens
