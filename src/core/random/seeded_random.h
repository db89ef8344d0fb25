#pragma once

#include <array>

namespace dorvent::core {

/// Knuth's subtractive generator. Level layouts and pickup spots are drawn from it, so any change
/// to its sequence changes every level that players know.
class SeededRandom final {
 public:
  /// A seed and its negative give the same sequence.
  explicit SeededRandom(int seed);

  /// In [0, 1).
  double NextDouble();
  /// In [0, max).
  int Next(int max);
  /// In [min, max). An empty range still takes a step, and gives `min`.
  int Next(int min, int max);

 private:
  static constexpr int kEntries = 55;

  std::array<int, kEntries + 1> table_{};  ///< Entry 0 is not used.
  int first_ = 0;
  int second_ = 21;
};

}  // namespace dorvent::core
