#pragma once

#include <bitset>
#include <limits>

#include "drive/bot/course_view.h"
#include "gameplay/knife/flip_control.h"
#include "gameplay/knife/thin_air.h"

namespace dorvent::gameplay {
class KnifeMover;
}

namespace dorvent::drive {

/// An imagined knife: the real one's state, to be played on without touching the game.
struct Flight {
  enum class End { None, Dead, Finished };

  Vec2 position;  ///< (z, y), like everything that the bot sees.
  Vec2 velocity;
  Quat rotation;
  gameplay::FlipControl flip;
  bool stuck = false;
  bool turning = false;
  bool dropping = false;  ///< It cannot move along the course until the next tap.

  int step = 0;
  int lastTap = 0;  ///< These four are steps, and may lie before the first.
  int lastTouch = 0;
  int lastStackCut = 0;
  int lastKnock = 0;
  std::uint64_t touchedId = 0;  ///< What the blade remembers.
  bool shielded = false;        ///< A cut has spared it from knock-backs.
  int stackCuts = 0;

  std::bitset<CourseView::kMaxTargets> cut;
  int cuts = 0;
  int bumps = 0;       ///< Steps in which the handle hit something.
  int closeCalls = 0;  ///< Steps spent near a hazard.
  End end = End::None;
  /// The least of the finish blocks that it has come near, since any of them may be the one.
  int multiplier = std::numeric_limits<int>::max();
};

/// The game's rules for the knife, near enough and in two dimensions.
class FlightModel final {
 public:
  FlightModel(const CourseView& course, const gameplay::KnifeMover& mover, float frameSeconds);

  void Tap(Flight& flight) const;
  void Step(Flight& flight) const;

 private:
  void Meet(Flight& flight, const CourseView::Thing& thing, const Outline& blade,
            const Outline& handle) const;
  void Touch(Flight& flight, const CourseView::Thing& thing) const;
  void Bump(Flight& flight, Outline::Separation overlap) const;

  const CourseView& course_;
  gameplay::ThinAir air_;
  Outline blade_;
  Outline handle_;
  Vec2 takeOff_;
  Vec2 knockBack_;
  float gravity_;
  float fastest_;
};

}  // namespace dorvent::drive
