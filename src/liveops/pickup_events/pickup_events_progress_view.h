#pragma once

#include <string>

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

struct EventModel;
class PickupEventsSettingsModel;

/// The event's bar: its title and icon, a fill, and the count collected of the count required. The
/// fill is laid out at its full width; the bar measures that once, and then narrows it.
class PickupEventsProgressView final : public Component {
 public:
  void SetEvent(const EventModel& event);
  /// At once.
  void SetProgress(int count, int required);
  /// Over the settings' progress duration, from where the bar was last drawn, with the last
  /// required count.
  Promise AnimateProgressTo(int count);
  Promise AnimateProgressToCompleted();

  /// "3/10": the count that the fill shows, rounded, of the required count.
  static std::string CountText(float progress, int required);

  Handle<ui::Text> titleText;
  Handle<ui::Rect> progressFillImage;
  Handle<ui::Image> eventIconImage;
  Handle<ui::Text> progressText;
  const PickupEventsSettingsModel* settings = nullptr;

  float CurrentProgress() const { return currentProgress; }
  float ProgressFillFullWidth() const { return progressFillFullWidth; }

 private:
  Promise SetProgressInternal(int count, int required, bool instantly);
  void UpdateProgress(float progress);

  bool initialized = false;
  float progressFillFullWidth = 0;
  int collectiblesRequired = 0;
  /// 0 to 1, as last drawn.
  float currentProgress = 0;
};

}  // namespace dorvent::liveops
