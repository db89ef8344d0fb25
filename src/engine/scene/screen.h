#pragma once

#include "engine/math/math.h"

namespace dorvent::engine {

/// The play area: the part of the window that the game draws in. Screen points are its pixels, from
/// its bottom left corner.
class Screen final {
 public:
  /// Width over height. A wider window is pillar-boxed.
  static constexpr float kWidestAspect = 0.75f;

  /// Pixels along each edge that a notch or a system bar may hide.
  struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Insets&) const = default;
  };

  static IVec2 Size();
  static float Aspect();
  static IVec2 WindowSize();
  /// Where the play area's bottom left corner lies in the window.
  static IVec2 Origin();
  static Insets SafeInsets();

  static void SetWindowSize(IVec2 pixels);
  static void SetSafeInsets(Insets insets);

 private:
  IVec2 window_{540, 960};
  Insets insets_;
};

}  // namespace dorvent::engine
