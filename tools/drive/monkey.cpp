/*
 * Plays at random for a stretch of simulated time. Each turn picks a point, looks at what lies
 * there, then taps or drags and rests for a while. All draws come from the caller's generator, so
 * a later call goes on with its sequence.
 */
#include "drive/monkey.h"

#include "drive/hand.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/sight.h"

namespace dorvent::drive {
namespace {

bool IsDebugTool(const Object* object) {
  return object &&
         (object->name().find("Debug") != std::string::npos || IsDebugTool(object->parent()));
}

Vec2 AnyPoint(Random& random) {
  // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points
  // again.
  return AtFraction({random.Value(), random.Value()});
}

/// Mostly a button if there are any, or else screens would hardly ever be left.
Vec2 ChoosePoint(Random& random, Phase phase) {
  const float buttonChance = phase == Phase::Playing ? 0.03f : 0.7f;
  if (random.Value() >= buttonChance) return AnyPoint(random);
  const auto buttons = ui::Look().buttons;
  if (buttons.empty()) return AnyPoint(random);
  // Counts on Range leaving out its upper bound, as size() is no valid index.
  return buttons[random.Range(0, static_cast<int>(buttons.size()))].tapPoint;
}

void Drag(Hand& hand, Vec2 from, Vec2 to) {
  constexpr int kMoves = 8;
  hand.Press(from);
  for (int move = 1; move <= kMoves; ++move) {
    // Fractions run from 1/8 to 8/8, so the last move lands on the target. With press and release
    // a drag takes 10 frames.
    hand.Move(Lerp(from, to, static_cast<float>(move) / kMoves));
  }
  hand.Release();
}

}  // namespace

void Monkey(Session& session, Random& random, double seconds) {
  constexpr float kDragChance = 0.1f;
  constexpr float kDoubleTapChance = 0.2f;
  constexpr float kLongestRest = 0.8f;

  Hand hand(session);
  const double end = session.time() + seconds;
  while (session.time() < end) {
    const Vec2 point = ChoosePoint(random, session.phase());
    const auto touched = ui::HitTest(point).handler;
    if (touched && IsDebugTool(&touched->object())) {
      // Simulated time must pass even when nothing is touched, as the rest drawn below can be next
      // to nothing.
      session.Step();
    } else if (random.Value() < kDragChance) {
      Drag(hand, point, AnyPoint(random));
    } else {
      hand.Tap(point);
      // The drag is ruled out first, so about 0.9 * 0.2 = 18% of the turns that touch anything are
      // double taps.
      if (random.Value() < kDoubleTapChance) hand.Tap(point);
    }
    session.Wait(std::min<double>(random.Range(0.0f, kLongestRest), end - session.time()));
  }
}

}  // namespace dorvent::drive
