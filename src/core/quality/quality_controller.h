#pragma once

#include "core/quality/quality_config.h"
#include "engine/scene/component.h"

namespace dorvent::core {

inline constexpr int kTargetFrameRate = 60;

/// Sets the quality level that suits the device, once, when it is created.
class QualityController final : public Component {
 public:
  explicit QualityController(QualityConfig config) : _qualityConfig(std::move(config)) {}

  /// One out of range stands for the nearest.
  static void SetQualityLevel(int level);

 private:
  void OnCreate() override;

  QualityConfig _qualityConfig;
};

/// Sets the frame-rate target when it starts, and logs each quality level that it is told of.
class TargetFrameRATE final : public Component {
 public:
  void OnQualityChange(int level);

 private:
  void OnStart() override;
};

}  // namespace dorvent::core
