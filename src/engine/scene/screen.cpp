/*
 * Keeps the window's size and safe insets in the run's Screen and derives from them a centred play
 * area no wider than kWidestAspect.
 */
#include "engine/scene/screen.h"

#include <algorithm>

#include "engine/scene/shared.h"

namespace dorvent::engine {

IVec2 Screen::Size() {
  const IVec2 window = WindowSize();
  // A 1000 by 800 window gives 600 by 800, with Origin at (200, 0).
  return {std::min(window.x, CeilToInt(static_cast<float>(window.y) * kWidestAspect)), window.y};
}

float Screen::Aspect() {
  const Vec2 size = Size();
  return size.x / size.y;
}

IVec2 Screen::WindowSize() {
  return Shared<Screen>().window_;
}

IVec2 Screen::Origin() {
  return (WindowSize() - Size()) / 2;
}

Screen::Insets Screen::SafeInsets() {
  return Shared<Screen>().insets_;
}

void Screen::SetWindowSize(IVec2 pixels) {
  // At least one pixel, so that Aspect never divides by zero.
  Shared<Screen>().window_ = glm::max(pixels, IVec2(1));
}

void Screen::SetSafeInsets(Insets insets) {
  Shared<Screen>().insets_ = insets;
}

}  // namespace dorvent::engine
