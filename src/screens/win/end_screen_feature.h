#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// One step of the win screen. Append it to EndScreenManager::features.
class EndScreenFeature : public Component {
 public:
  /// Shows the step's panel, or calls DoHide at once if there is nothing to show in this level.
  virtual void OnShow() = 0;
  /// The continue button was clicked while this is the current step.
  virtual void OnContinue() = 0;
  /// Ends the step. An override hides its panel and then calls this.
  virtual void DoHide() { completed_ = true; }

  bool Completed() const { return completed_; }
  /// Ends when the step has; without any wait if it completes within OnShow.
  Routine Show();

 private:
  bool completed_ = false;
};

}  // namespace dorvent::screens
