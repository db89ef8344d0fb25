/*
 * Reads the device table from JSON and picks a level for the present device. The constructor sorts
 * the entries by level, and the lookup relies on that order.
 */
#include "core/quality/quality_config.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/scene/device.h"

namespace dorvent::core {

QualityConfig::QualityConfig(int defaultLevel, std::vector<QualityLevelSettings> levels)
    : _defaultLevel(defaultLevel), _androidLevels(std::move(levels)) {
  std::ranges::stable_sort(_androidLevels, {}, &QualityLevelSettings::Level);
}

QualityConfig QualityConfig::Load() {
  const Json file = Json::LoadAsset("quality.json");
  file.AllowOnly({"defaultLevel", "levels"});
  std::vector<QualityLevelSettings> levels;
  for (const Json& entry : file["levels"].items()) {
    entry.AllowOnly({"level", "graphicsDevices", "minMemory", "minProcessors"});
    // Without this list the entry names no device, and can match by memory and processors only.
    const Json* devices = entry.Find("graphicsDevices");
    levels.push_back({entry["level"].As<int>(),
                      devices ? devices->AsList<std::string>() : std::vector<std::string>(),
                      entry["minMemory"].As<int>(), entry["minProcessors"].As<int>()});
  }
  return {file["defaultLevel"].As<int>(), std::move(levels)};
}

int QualityConfig::GetAndroidLevel() const {
  const platform::DeviceFacts& device = TheDevice().facts();
  int level = 0;
  for (const QualityLevelSettings& entry : _androidLevels) {
    // A named device ends the search at once, even if a later entry would fit too.
    if (std::ranges::count(entry.GraphicsDeviceNames, device.graphicsName) > 0) return entry.Level;
    if (device.memoryMegabytes >= entry.MinSystemMemorySize &&
        device.processorCount >= entry.MinProcessorCount) {
      // Later fits replace earlier ones, so the highest wins. If level 1 needs 2000 MB and level 2
      // needs 4000, a device with 3000 and enough processors gets 1.
      level = entry.Level;
    }
  }
  return level;
}

}  // namespace dorvent::core
