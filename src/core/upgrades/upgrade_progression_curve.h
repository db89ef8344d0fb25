#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"

namespace dorvent::core {

/// A number that grows with a level, such as a price: a curve sampled into a table. T is int or
/// float.
template <class T>
class UpgradeProgressionCurve final {
 public:
  std::string Name;
  Curve lvlProgressionCurve;  ///< Over [0, 1]. Its 0 stands for startLevel, its 1 for maxLevel.
  int numberOfLevels = 0;
  T startLevel{};
  T maxLevel{};
  int Level = 0;

  /// Rebuilds the table. Its last entry lies one step short of the curve's end.
  void SetLevelPoints();
  /// Beyond the table a float stays at the last entry, and an int goes on in a straight line.
  /// 0 if there are no levels.
  T GetValueAtLevel(int level);

  std::pair<std::string, int> GetSavableData() const { return {Name, Level}; }
  void SetSavable(const std::pair<std::string, int>& pair);

 private:
  std::vector<T> levels;
};

using UpgradeProgressionCurveInt = UpgradeProgressionCurve<int>;
using UpgradeProgressionCurveFloat = UpgradeProgressionCurve<float>;

extern template class UpgradeProgressionCurve<int>;
extern template class UpgradeProgressionCurve<float>;

}  // namespace dorvent::core
