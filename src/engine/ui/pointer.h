#pragma once

#include "engine/input/touch.h"
#include "engine/ui/rect.h"

namespace dorvent::engine::ui {

/// While enabled it takes the fingers that go down in its rectangle, or on something beneath its
/// object that blocks input. It holds one finger at a time, and hears of it until it lifts.
class PointerHandler : public Element {
 public:
  /// A rectangle narrower or lower than this takes fingers as if it were this large.
  float smallestTarget = 0;

  virtual void OnPointerDown(const Finger&) {}
  virtual void OnPointerUp(const Finger&) {}
  /// After OnPointerUp, if the finger lifted over this handler.
  virtual void OnPointerClick(const Finger&) {}

  /// A finger that has moved a little goes to the nearest handler, from the pressed one upward,
  /// that takes drags. If that is another one, the press ends without a click.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(const Finger&) {}
  virtual void OnDragEnd(const Finger&) {}
};

/// A handler that passes everything on to subscribers.
class PointerArea final : public PointerHandler {
 public:
  Callbacks<const Finger&> onDown;
  Callbacks<const Finger&> onUp;
  Callbacks<const Finger&> onClick;
  Callbacks<const Finger&> onDrag;

  void OnPointerDown(const Finger& finger) override { onDown.Invoke(finger); }
  void OnPointerUp(const Finger& finger) override { onUp.Invoke(finger); }
  void OnPointerClick(const Finger& finger) override { onClick.Invoke(finger); }
  bool TakesDrags() const override { return !onDrag.empty(); }
  void OnDrag(const Finger& finger) override { onDrag.Invoke(finger); }
};

}  // namespace dorvent::engine::ui
