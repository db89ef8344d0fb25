/*
 * Maps numbers linearly between ranges; RemapValues and Map both go through the fraction that
 * InverseLerpCUstom gives.
 */
#pragma once

namespace dorvent::core {

// None of these is clamped.

inline namespace Utility {

constexpr float LerpCustom(float a, float b, float t) {
  return b * t + (1 - t) * a;
}

// `a` and `b` must differ, as their difference is the divisor. From 10 to 20, 15 gives 0.5 and 25
// gives 1.5.
constexpr float InverseLerpCUstom(float a, float b, float v) {
  return (v - a) / (b - a);
}

constexpr float RemapValues(float iMin, float iMax, float oMin, float oMax, float v) {
  return LerpCustom(oMin, oMax, InverseLerpCUstom(iMin, iMax, v));
}

}  // namespace Utility

inline namespace ExtensionMethods {

constexpr float Map(float value, float fromSource, float toSource, float fromTarget,
                    float toTarget) {
  return InverseLerpCUstom(fromSource, toSource, value) * (toTarget - fromTarget) + fromTarget;
}

}  // namespace ExtensionMethods

}  // namespace dorvent::core
