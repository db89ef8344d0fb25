#pragma once

#include <vector>

#include "engine/async/callbacks.h"
#include "engine/math/math.h"

namespace dorvent::engine {

/// One finger on the screen. Positions are screen points: pixels from the bottom left.
struct Finger {
  int id = 0;
  Vec2 position;
  Vec2 startPosition;
  Vec2 delta;     ///< Movement during this frame.
  float age = 0;  ///< Unscaled seconds since it went down.
  bool startedOverInterface = false;

  /// Movement since it went down.
  Vec2 swipe() const { return position - startPosition; }
  /// This frame's movement as it would be on a screen 1920 pixels tall.
  Vec2 scaledDelta() const;
  Vec2 scaledSwipe() const;
};

/// How the interface takes part in input. It hears of a finger after the game's own subscribers.
class PointerRouter {
 public:
  virtual bool IsOverInterface(Vec2 screenPoint) = 0;
  virtual void FingerDown(const Finger& finger) = 0;
  virtual void FingerMoved(const Finger& finger) = 0;
  /// `cancelled` when the application lost the foreground, which must not click anything.
  virtual void FingerUp(const Finger& finger, bool cancelled) = 0;

 protected:
  ~PointerRouter() = default;
};

/// The run's fingers, reached through Shared<Touch>(). What the host reports is delivered at the
/// start of the next frame, in order and without loss, even a press and release between two frames.
class Touch final {
 public:
  Callbacks<const Finger&> OnFingerDown;
  /// Once a frame for every finger that is down.
  Callbacks<const Finger&> OnFingerUpdate;
  Callbacks<const Finger&> OnFingerUp;

  const std::vector<Finger>& fingers() const { return fingers_; }
  void SetRouter(PointerRouter* router) { router_ = router; }

  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id);

 private:
  friend class Engine;

  struct Report {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind;
    int id;
    Vec2 position;
  };

  void Dispatch();
  void Deliver(const Report& report);
  void ReleaseAll();

  std::vector<Report> reports_;
  std::vector<Finger> fingers_;
  PointerRouter* router_ = nullptr;
};

}  // namespace dorvent::engine
