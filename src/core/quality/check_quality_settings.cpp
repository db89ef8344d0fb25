/*
 * Counts frames and, once per interval, turns their average into a quality level. The average and
 * the level are kept in shared game values, so OnStart can choose a level from the last average
 * before a new one exists.
 */
#include "core/quality/check_quality_settings.h"

#include <utility>

#include "core/math/linear_maps.h"
#include "engine/render/quality.h"

namespace dorvent::core {
namespace {

constexpr float kRateOfLowestLevel = 20;
constexpr float kRateOfHighestLevel = 55;
constexpr int kHighestLevel = Quality::kLevelCount - 1;

}  // namespace

void CheckQualitySettings::SetLowQuality() {
  Shared<Quality>().SetLevel(0);
}

void CheckQualitySettings::OnStart() {
  FollowAverage(qualityIndex.Value);
  nextAverageReading = Time::UnscaledNow() + averageUpdateInterval;
}

void CheckQualitySettings::Update() {
  framesCounterScaled += Time::UnscaledDelta();
  ++totalFrames;
  if (framesCounterScaled < 1) return;
  framesCounterScaled = 0;
  if (Time::UnscaledNow() < nextAverageReading) return;

  nextAverageReading = Time::UnscaledNow() + averageUpdateInterval;
  // Taking the count also clears it, so a reading covers only the frames since the one before. For
  // example, 450 frames with an interval of 10 give 45.
  const auto frames = static_cast<float>(std::exchange(totalFrames, 0));
  lastAverageFrames.SetMyValue(TruncateToInt(frames / averageUpdateInterval));
  FollowAverage(Shared<Quality>().level());
}

void CheckQualitySettings::FollowAverage(int present) {
  const float level = RemapValues(kRateOfLowestLevel, kRateOfHighestLevel, 0, kHighestLevel,
                                  static_cast<float>(lastAverageFrames.Value));
  // The clamp gives level 0 below a rate of 20 and the highest level above 55.
  const int calculatedQualityIndex = std::clamp(TruncateToInt(level), 0, kHighestLevel);
  if (calculatedQualityIndex == present) return;
  Shared<Quality>().SetLevel(calculatedQualityIndex);
  qualityIndex.SetMyValue(calculatedQualityIndex);
}

}  // namespace dorvent::core
