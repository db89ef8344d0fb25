#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace dorvent::test {

/// A run that can be drawn, with no display. The screen is Screen::WindowSize at each Draw.
class GlTest : public EngineTest {
 protected:
  /// Draws a frame, without running one, and returns the picture.
  const Bitmap& Draw();
  /// Of the last picture, at a point of the window from its bottom left.
  Color PixelAt(Vec2 point) const;
  /// Writes the last picture as NAME.png into the folder that DORVENT_SHOTS names, if it is set.
  void Save(std::string_view name) const;
  /// Destroys the context and makes another, as a phone may at any time.
  void LoseContext();

  std::optional<platform::Window> window;
  std::optional<Renderer> renderer;
  Bitmap picture;
};

/// Matches a Color whose red, green and blue are each within `tolerance` of another's.
MATCHER_P2(ColorNear, expected, tolerance, "") {
  const Color gap = arg - expected;
  *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) <= tolerance;
}

}  // namespace dorvent::test
