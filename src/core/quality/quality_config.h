#pragma once

#include <string>
#include <vector>

#include "engine/namespace.h"

namespace dorvent::core {

struct QualityLevelSettings {
  int Level = 0;
  std::vector<std::string> GraphicsDeviceNames;  ///< These get the level whatever else they have.
  int MinSystemMemorySize = 0;                   ///< Megabytes.
  int MinProcessorCount = 0;
};

/// Which quality level suits which device.
class QualityConfig final {
 public:
  QualityConfig(int defaultLevel, std::vector<QualityLevelSettings> levels);

  /// Reads assets/quality.json. Throws DataError.
  static QualityConfig Load();

  /// This device's level by the table, on any platform; 0 if no entry fits.
  int GetAndroidLevel() const;
  int GetDefaultLevel() const { return _defaultLevel; }
  int GetIOSLevel() const { return _defaultLevel; }

 private:
  int _defaultLevel;
  std::vector<QualityLevelSettings> _androidLevels;  ///< Lowest first.
};

}  // namespace dorvent::core
