#pragma once

#include <string>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "platform/date_time.h"
#include "services/liveops_services.h"

namespace dorvent::engine::ui {
class Text;
}
namespace dorvent::core {
class AnimationSequenceController;
}

namespace dorvent::liveops {

class PickupEventsProgressView;

/// The event on the menu: its bar, and the time left, counted down each frame by the wall clock, so
/// that time spent in the background or skipped by a clock set on counts too.
class PickupEventsMainMenuScreen final : public Component,
                                         public services::PickupEventsMainMenuScreenService {
 public:
  /// Where the widget moves to, below the mission's indicator, in the made-over look.
  static constexpr float kBelowMissionY = -730;

  /// Showing plays the show sequence; hiding is at once.
  Promise Show(bool show);
  void SetTime(int seconds);
  void UpdateTimer(int seconds);
  /// The level's mission has shown its indicator, where the widget stands.
  void On_SingularMissionActivated() override;

  /// "1h 2m 5s" for 3725 seconds. Whole seconds, and never below 0.
  static std::string CountdownText(int seconds);

  PickupEventsProgressView& ProgressView() const { return *pickupEventsProgressView; }

  Handle<PickupEventsProgressView> pickupEventsProgressView;
  Handle<ui::Text> timerText;
  Handle<core::AnimationSequenceController> animationSequenceController;
  /// Seconds left, as the widget counts them down.
  float timerTime = 0;

 private:
  void Update() override;

  /// When `timerTime` was set.
  DateTime timerSetAt_;
  float timerSetTo_ = 0;
};

}  // namespace dorvent::liveops
