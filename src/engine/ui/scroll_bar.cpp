/*
 * Ties a handle on a track to the vertical position of a scroll view, in both directions. Touches
 * become a value that is sent to the view, and LateUpdate reads the view again to size and place
 * the handle, so the bar stores no position of its own.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace dorvent::engine::ui {

float ScrollBar::value() const {
  return view ? std::clamp(view->position().y, 0.0f, 1.0f) : 1;
}

void ScrollBar::SetValue(float value) {
  if (view) view->SetVerticalPosition(std::clamp(value, 0.0f, 1.0f));
}

float ScrollBar::HandleShare() const {
  if (!view || !view->content) return 1;
  const float content = view->content->size().y;
  const float shown = content > 0 ? view->rect().size().y / content : 1;
  // The clamp requires smallestShare to be at most 1.
  return std::clamp(shown, smallestShare, 1.0f);
}

float ScrollBar::ValueAt(Vec2 screenPoint) const {
  const Area track = rect().area();
  const float travel = track.size().y * (1 - HandleShare());
  if (travel <= 0) return 1;
  const float fromBottom = rect().FromScreenPoint(screenPoint).y - track.min.y;
  // On a track of 400 with a share of 0.25, the handle travels 300, so a finger 200 from the
  // bottom gives (200 - 50) / 300 = 0.5. Beyond the ends the result leaves 0 to 1, and SetValue
  // clamps it.
  return (fromBottom - track.size().y * HandleShare() / 2) / travel;
}

void ScrollBar::OnPointerDown(const Finger& finger) {
  SetValue(ValueAt(finger.position));
}

void ScrollBar::OnDrag(const Finger& finger) {
  SetValue(ValueAt(finger.position));
}

void ScrollBar::LateUpdate() {
  if (!handle) return;
  const float length = rect().size().y;
  const float share = HandleShare();
  handle->object().SetActive(share < 1);
  // Joins the anchors before SetSize, so that the size no longer depends on the track's.
  handle->SetAnchor(kBottom).SetPivot(kBottom);
  handle->SetSize({rect().size().x, length * share});
  handle->SetAnchoredPosition({0, length * (1 - share) * value()});
}

}  // namespace dorvent::engine::ui
