#pragma once

#include "engine/scene/component.h"
#include "services/screen_services.h"

namespace dorvent::engine::ui {
class Canvas;
}

namespace dorvent::screens {

/// Answers whether a rewarded video can be shown, and switches the win screen's offers to match.
class CheckAddAvailability final : public Component, public services::AdAvailabilityService {
 public:
  /// The one created last, or null.
  static Handle<CheckAddAvailability> _aInstance();

  /// False also if the SDK fails to answer.
  bool IsRewardedVideoAvailable() const override;
  void CheckIfAddAvailable();
  /// Waits for the win screen, and withdraws its offers soon after if there is no video.
  Routine AddCheckWorker();

  // Those that are unset are skipped.
  Handle<Object> turnOnIfNoAddAvailable;
  Handle<Object> turnOffIfNoAddAvailable;
  Handle<Object> turnOffIfNoAddAvailable2;
  Handle<Object> turnOffIfAddAvailable;

  Handle<ui::Canvas> winCanvas;

 private:
  void OnCreate() override;
  void ShowNoAddAvailable();
};

}  // namespace dorvent::screens
