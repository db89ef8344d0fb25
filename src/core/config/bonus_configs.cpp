/*
 * Presents the settings of the bonus features and minigames to a FieldVisitor under keys equal to
 * the member names. Three kinds of call are used: plain, Within for numbers with limits from
 * field_ranges.h, and Wait for the delay at an ending. Several settings only make sense together,
 * such as a first level with its interval, or a count with the list it indexes, yet they are
 * visited one by one and not compared here.
 */
#include "core/config/bonus_configs.h"

#include "core/config/field_ranges.h"
#include "corvane/remote_item.h"

namespace dorvent::core {

void AlternatePathConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  field("MinLevel", MinLevel);
  field("EveryXLevel", EveryXLevel);
}

void KnivesThrowConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  field("UseRV", UseRV);
  field("RewardMultiplier", RewardMultiplier);
  field.Within("MinKnifeInLevel", MinKnifeInLevel, 0, kMostInLevel);
  // The maximum is exclusive, so its limit is one higher: 101 still means at most 100 knives. The
  // defaults 4 and 7 give 4 to 6.
  field.Within("MaxKnifeInLevel", MaxKnifeInLevel, 0, kMostInLevel + 1);
}

void FlyingShieldConfig::VisitFields(corvane::FieldVisitor& field) {
  field("multiLevelShield", multiLevelShield);
  field("horizontalMovementDuration", horizontalMovementDuration);
  // These three share the limit for animations that hold the player up, 5 seconds; 0 is allowed
  // and means no wait.
  field.Within("rejectAppearDelay", rejectAppearDelay, 0.0f, kLongestAnimation);
  field.Within("popupAppearDuration", popupAppearDuration, 0.0f, kLongestAnimation);
  field.Within("ShieldScaleDuration", ShieldScaleDuration, 0.0f, kLongestAnimation);
  field("initialLevel", initialLevel);
  field("levelInterval", levelInterval);
}

void PiggybankConfig::VisitFields(corvane::FieldVisitor& field) {
  field("MaxLevels", MaxLevels);
  field("MultiplierInterval", MultiplierInterval);
  // The bounds are for the multipliers, not for the length of the list. That has to suit the two
  // fields above: 12 levels in segments of 3 make 4 segments, and the default list has 4 values.
  field.Within("MultiplierValues", MultiplierValues, 1, kMostMultiplier);
  field.Within("AnimationDuration", AnimationDuration, 0.0f, kLongestAnimation);
  field.Within("AnimationDelay", AnimationDelay, 0.0f, kLongestAnimation);
}

void TapTapMinigameConfig::VisitFields(corvane::FieldVisitor& field) {
  field("StartingInitialLevel", StartingInitialLevel);
  field("StartingLevelInterval", StartingLevelInterval);
  field("EndingInitialLevel", EndingInitialLevel);
  field("EndingLevelInterval", EndingLevelInterval);
  field("EveryHitCashReward", EveryHitCashReward);
  // Weigh this against MaximumHit: with 8 taps to fill the bar, one tap adds 0.125 of it, while
  // 0.1 drains in a second. One tap a second therefore barely gains ground.
  field("SliderDecreaseSpeedMultiplier", SliderDecreaseSpeedMultiplier);
  field("ChestReward", ChestReward);
  field("MaximumHit", MaximumHit);
  field("MinigameTimer", MinigameTimer);
  field("IsStartAndEndConnected", IsStartAndEndConnected);
  field("CameraShakeIntensity", CameraShakeIntensity);
}

void AppleheadConfig::VisitFields(corvane::FieldVisitor& field) {
  field("InitialLevel", InitialLevel);
  field("LevelInterval", LevelInterval);
  field("AppleMultiplierValue", AppleMultiplierValue);
  // The multiplier compounds, so this cap matters: 5 apples at 2 each make the score 32 times as
  // large, and a sixth would make it 64.
  field("MaxMultiplierStack", MaxMultiplierStack);
  field.Wait("EndingDelay", EndingDelay);
  field("MessageAnimateDuration", MessageAnimateDuration);
  field("FeedbackUIAnimateDuration", FeedbackUIAnimateDuration);
  field("MessageStayDuration", MessageStayDuration);
  field("EyesResetDuration", EyesResetDuration);
  field("UICoinDisappearInterval", UICoinDisappearInterval);
  field("PunchScale", PunchScale);
  // The chance adds up from slot to slot: 0.15, 0.30, and so on, until the seventh slot passes 1
  // with 1.05.
  field("AppleChancePerChunk", AppleChancePerChunk);
}

}  // namespace dorvent::core
