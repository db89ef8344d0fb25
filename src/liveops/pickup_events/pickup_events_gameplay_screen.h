#pragma once

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Camera;
}
namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

struct EventModel;
class PickupEventsProgressView;
class PickupEventsSettingsModel;

/// The event during a level: when a pickup is collected its icon pops up where it was, flies into
/// the bar, which slides down from the top, counts on, and slides back out.
class PickupEventsGameplayScreen final : public Component {
 public:
  /// Once: where the bar is shown, and above the screen where it hides.
  void Initialize();
  Promise Show();
  Promise Hide();
  void ShowProgressIncrease(int collectibleCount, const EventModel& event, Vec3 worldPosition);

  PickupEventsProgressView& ProgressView() const { return *progressView; }

  Handle<PickupEventsProgressView> progressView;
  /// Anchored at the bottom left of the screen, so that its anchored position is a screen point.
  Handle<ui::Image> pickupImage;
  /// Where the icon lands.
  Handle<Object> pickupTarget;
  /// Null for the main camera.
  Handle<Camera> camera;
  const PickupEventsSettingsModel* settings = nullptr;

 private:
  Routine PlayProgressIncrease(int collectibleCount, Vec3 worldPosition);

  Handle<ui::Rect> progressRect;
  bool initialized = false;
  Vec2 startPos;
  Vec2 endPos;
};

}  // namespace dorvent::liveops
