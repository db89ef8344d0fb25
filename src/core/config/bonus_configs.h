#pragma once

#include <string_view>
#include <vector>

namespace dorvent::corvane {
class FieldVisitor;
}

namespace dorvent::core {

/// The portal into the coin level.
struct AlternatePathConfig {
  static constexpr std::string_view kName = "AlternatePathConfig";
  bool Enabled = false;
  int MinLevel = 4;
  int EveryXLevel = 2;

  void VisitFields(corvane::FieldVisitor& field);
};

/// The knife-throw finish.
struct KnivesThrowConfig {
  static constexpr std::string_view kName = "KnivesThrowConfig";
  bool Enabled = false;
  bool UseRV = false;  ///< The extra throw costs a video instead of an interstitial.
  int RewardMultiplier = 50;
  int MinKnifeInLevel = 4;
  int MaxKnifeInLevel = 7;  ///< Exclusive.

  void VisitFields(corvane::FieldVisitor& field);
};

/// Durations and delays are in seconds.
struct FlyingShieldConfig {
  static constexpr std::string_view kName = "FlyingShieldConfig";
  bool multiLevelShield = true;  ///< An unbroken shield is carried into the next level.
  float horizontalMovementDuration = 2.0f;
  float rejectAppearDelay = 3.0f;
  float popupAppearDuration = 0.5f;
  float ShieldScaleDuration = 0.5f;
  int initialLevel = 1;
  int levelInterval = 3;  ///< Levels from a bought shield to the next offer.

  void VisitFields(corvane::FieldVisitor& field);
};

struct PiggybankConfig {
  static constexpr std::string_view kName = "PiggybankConfig";
  int MaxLevels = 12;                             ///< Levels that fill the bar.
  int MultiplierInterval = 3;                     ///< Levels in a segment of the bar.
  std::vector<int> MultiplierValues{1, 2, 3, 4};  ///< One for each segment.
  float AnimationDuration = 0.5f;                 ///< Seconds.
  float AnimationDelay = 0.2f;                    ///< Seconds.

  void VisitFields(corvane::FieldVisitor& field);
};

/// Levels count from 1.
struct TapTapMinigameConfig {
  static constexpr std::string_view kName = "TapTapMinigameConfig";
  int StartingInitialLevel = 1;
  int StartingLevelInterval = 1;
  int EndingInitialLevel = 2;
  int EndingLevelInterval = 4;
  int EveryHitCashReward = 50;
  float SliderDecreaseSpeedMultiplier = 0.1f;  ///< Share of the bar drained in a second.
  int ChestReward = 3000;
  int MaximumHit = 8;                   ///< Taps that fill the bar.
  float MinigameTimer = 30.0f;          ///< Seconds.
  bool IsStartAndEndConnected = false;  ///< The start runs exactly where the end does.
  float CameraShakeIntensity = 2.0f;

  void VisitFields(corvane::FieldVisitor& field);
};

/// Levels count from 1; durations, delays and the coin interval are in seconds.
struct AppleheadConfig {
  static constexpr std::string_view kName = "AppleheadConfig";
  int InitialLevel = 1;
  int LevelInterval = 4;
  float AppleMultiplierValue = 2.0f;  ///< Each cut apple multiplies the score by this.
  int MaxMultiplierStack = 5;         ///< Most apples on the ending.
  float EndingDelay = 3.0f;
  float MessageAnimateDuration = 0.5f;
  float FeedbackUIAnimateDuration = 0.5f;
  float MessageStayDuration = 1.0f;
  float EyesResetDuration = 0.2f;
  float UICoinDisappearInterval = 1.5f;
  float PunchScale = 0.5f;
  float AppleChancePerChunk = 0.15f;  ///< Added up for each slot since the last one.

  void VisitFields(corvane::FieldVisitor& field);
};

}  // namespace dorvent::core
