/*
 * Samples the curve into a table on the first read and answers later reads from that table. A
 * change to the curve, its bounds or the number of levels therefore shows only after
 * SetLevelPoints has run again.
 */
#include "core/upgrades/upgrade_progression_curve.h"

#include <algorithm>
#include <type_traits>

#include "core/math/linear_maps.h"

namespace dorvent::core {

template <class T>
void UpgradeProgressionCurve<T>::SetLevelPoints() {
  levels.clear();
  for (int i = 0; i < numberOfLevels; ++i) {
    // With 4 levels the curve is read at 0, 0.25, 0.5 and 0.75.
    const float share = lvlProgressionCurve.Evaluate(static_cast<float>(i) / numberOfLevels);
    const float value = LerpCustom(startLevel, maxLevel, share);
    if constexpr (std::is_integral_v<T>) {
      levels.push_back(TruncateToInt(value));
    } else {
      levels.push_back(value);
    }
  }
}

template <class T>
T UpgradeProgressionCurve<T>::GetValueAtLevel(int level) {
  if (levels.empty()) SetLevelPoints();
  if (levels.empty()) return 0;

  const int last = static_cast<int>(levels.size()) - 1;
  if constexpr (std::is_integral_v<T>) {
    // With entries 10, 20 and 30, level 4 gives 30 + 2 * 10 = 50. A single entry has no step to
    // repeat, so it falls through to the clamp.
    if (level > last && last > 0) {
      const int step = SafeSubtract(levels[last], levels[last - 1]);
      return SafeAdd(levels[last], SafeMultiply(level - last, step));
    }
  }
  return levels[std::clamp(level, 0, last)];
}

template <class T>
void UpgradeProgressionCurve<T>::SetSavable(const std::pair<std::string, int>& pair) {
  if (pair.first == Name) Level = pair.second;
}

template class UpgradeProgressionCurve<int>;
template class UpgradeProgressionCurve<float>;

}  // namespace dorvent::core
