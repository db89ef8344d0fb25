/*
 * Queues what the host reports about fingers and plays it back once a frame. Press, Move, Release
 * and ReleaseAll only append to reports_; Dispatch then has Deliver apply them in order to
 * fingers_, where a finger stays from its press until its release or cancellation.
 */
#include "engine/input/touch.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"

namespace dorvent::engine {
namespace {

Vec2 AtReferenceHeight(Vec2 pixels) {
  constexpr float kReferenceHeight = 1920;
  // Both axes scale by height: on a screen 960 pixels tall, 10 pixels count as 20.
  return pixels * (kReferenceHeight / static_cast<float>(Screen::Size().y));
}

}  // namespace

Vec2 Finger::scaledDelta() const {
  return AtReferenceHeight(delta);
}

Vec2 Finger::scaledSwipe() const {
  return AtReferenceHeight(swipe());
}

void Touch::Press(int id, Vec2 position) {
  reports_.push_back({Report::Kind::Cancel, id});  // In case its release never arrived.
  reports_.push_back({Report::Kind::Press, id, position});
}

void Touch::Move(int id, Vec2 position) {
  reports_.push_back({Report::Kind::Move, id, position});
}

void Touch::Release(int id) {
  reports_.push_back({Report::Kind::Release, id});
}

void Touch::ReleaseAll() {
  for (const Finger& finger : fingers_) {
    reports_.push_back({Report::Kind::Cancel, finger.id});
  }
}

void Touch::Dispatch() {
  for (Finger& finger : fingers_) {
    // Reset before delivery, so that this frame's moves add up from zero and a new finger starts
    // at age 0.
    finger.delta = {};
    finger.age += Time::UnscaledDelta();
  }
  // The queue is emptied first, so a report made inside a callback waits for the next dispatch.
  for (const Report& report : std::exchange(reports_, {})) {
    Deliver(report);
  }
  for (const Finger& finger : fingers_) {
    Guarded([&] { OnFingerUpdate.Invoke(finger); });
  }
}

void Touch::Deliver(const Report& report) {
  if (report.kind == Report::Kind::Press) {
    Finger& finger = fingers_.emplace_back(Finger{report.id, report.position, report.position});
    // Set before the callbacks, which can then read it.
    finger.startedOverInterface = router_ && router_->IsOverInterface(finger.position);
    Guarded([&] { OnFingerDown.Invoke(finger); });
    if (router_) Guarded([&] { router_->FingerDown(finger); });
    return;
  }

  const auto finger = std::ranges::find(fingers_, report.id, &Finger::id);
  if (finger == fingers_.end()) return;
  if (report.kind == Report::Kind::Move) {
    finger->delta += report.position - finger->position;
    finger->position = report.position;
    if (router_) Guarded([&] { router_->FingerMoved(*finger); });
    return;
  }

  // Copied and erased first, so fingers() no longer lists it when the callbacks run.
  const Finger lifted = std::exchange(*finger, {});
  fingers_.erase(finger);
  Guarded([&] { OnFingerUp.Invoke(lifted); });
  if (router_) Guarded([&] { router_->FingerUp(lifted, report.kind == Report::Kind::Cancel); });
}

}  // namespace dorvent::engine
