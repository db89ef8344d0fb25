#pragma once

#include <string_view>

#include "drive/session.h"

namespace dorvent::drive {

/// A screen point from fractions of the screen, counted from its top left.
Vec2 AtFraction(Vec2 fraction);

/// A player's finger. Each movement takes one frame.
class Hand final {
 public:
  explicit Hand(Session& session) : session_(session) {}

  void Press(Vec2 screenPoint);
  void Move(Vec2 screenPoint);
  void Release();
  void Tap(Vec2 screenPoint);
  /// Where no button is while a level is played.
  void TapPlayArea();
  /// Taps the visible button with that object name or text. Throws Failure if there is none.
  void Click(std::string_view nameOrText);

 private:
  Session& session_;
};

}  // namespace dorvent::drive
