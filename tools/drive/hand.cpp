/*
 * Turns gestures into touches of a single finger and steps the session after each, so that the
 * game runs a frame between them.
 */
#include "drive/hand.h"

#include "engine/input/touch.h"
#include "engine/scene/screen.h"
#include "engine/ui/sight.h"

namespace dorvent::drive {
namespace {

constexpr int kFinger = 0;

}  // namespace

// Screen points count y from the bottom, hence the flip: on 540x960, {0.25, 0.25} becomes (135,
// 720).
Vec2 AtFraction(Vec2 fraction) {
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

void Hand::Press(Vec2 screenPoint) {
  Shared<Touch>().Press(kFinger, screenPoint);
  session_.Step();
}

void Hand::Move(Vec2 screenPoint) {
  Shared<Touch>().Move(kFinger, screenPoint);
  session_.Step();
}

void Hand::Release() {
  Shared<Touch>().Release(kFinger);
  session_.Step();
}

// Takes two frames, so press and release never fall into the same one.
void Hand::Tap(Vec2 screenPoint) {
  Press(screenPoint);
  Release();
}

void Hand::TapPlayArea() {
  Tap(AtFraction({0.5f, 0.5f}));
}

void Hand::Click(std::string_view nameOrText) {
  const ui::Sight sight = ui::Look();
  if (const ui::SeenButton* button = sight.FindButton(nameOrText)) return Tap(button->tapPoint);

  // Lists object names only, although a button's text would be accepted too.
  std::string names;
  for (const ui::SeenButton& other : sight.buttons) {
    names += " " + other.name;
  }
  throw Failure(fmt::format("no button \"{}\" can be tapped; there are:{}", nameOrText, names));
}

}  // namespace dorvent::drive
