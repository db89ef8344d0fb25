/*
 * Decides whether the bubble may appear, from the player's level and two saved values: whether the
 * feature has been activated and the level of the last pop. OnStart copies the settings and
 * subscribes to the pop. TryShow then asks CanShow and the video's availability, and a pop saves
 * the level, which starts the wait for the next one.
 */
#include "screens/bubble/random_reward_bubble_controller.h"

#include <cstdint>

#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "screens/bubble/floating_reward_bubble.h"

namespace dorvent::screens {
namespace {

// Counted from the start of the pop. The coins are set 0.5 s into it, so they stand for about one
// second before they are cleared.
constexpr float kExtraScoreSeconds = 1.5f;

bool IsSwitchedOn() {
  return FeatureManager::Config().RewardBubble.IsEnabled();
}

}  // namespace

Handle<RandomRewardBubbleController> RandomRewardBubbleController::Instance() {
  return Find<RandomRewardBubbleController>(Inactive::Include);
}

bool RandomRewardBubbleController::IsActive() {
  return Prefs().GetInt(IsActiveKey) == 1;
}

int RandomRewardBubbleController::LastAppearLevel() {
  return Prefs().GetInt(LastAppearLevelKey);
}

void RandomRewardBubbleController::Save() {
  Prefs().Save();
}

bool RandomRewardBubbleController::IsRewardedVideoAvailable() {
  return Corvane::IsRewardedVideoAvailable();
}

void RandomRewardBubbleController::Initialize(int firstTimeAppearLevel, int appearLevelInterval) {
  // Until this is called both limits are 0, and CanShow would accept the level of the last pop
  // again.
  FirstTimeAppearLevel = firstTimeAppearLevel;
  AppearLevelInterval = appearLevelInterval;
}

void RandomRewardBubbleController::TryShow() {
  if (!IsSwitchedOn()) return Hide();
  const int level = Values().playerLevel.Value;
  // This first asking may activate the feature, so that the interval decides even the first time.
  Log("TryShow Bubble: {0} - {1}", CanShow(level), IsRewardedVideoAvailable());
  if (CanShow(level) && IsRewardedVideoAvailable()) {
    floatingRewardBubble->Show(GetValue());
  } else {
    Hide();
  }
}

void RandomRewardBubbleController::Hide() {
  floatingRewardBubble->Hide();
}

void RandomRewardBubbleController::OnCreate() {
  if (Instance() != Handle(*this)) object().Destroy();
}

void RandomRewardBubbleController::OnStart() {
  if (!IsSwitchedOn()) return Hide();
  Initialize(firstAppear, levelInterval);
  floatingRewardBubble->Popped.Add(this, &RandomRewardBubbleController::OnBubblePopped);
}

bool RandomRewardBubbleController::CanShow(int level) {
  // After a pop on level 2 with an interval of 2, level 3 gives 1 and is refused, and level 4
  // gives 2 and passes. The wider type keeps the subtraction from overflowing.
  if (IsActive()) return std::int64_t{level} - LastAppearLevel() >= AppearLevelInterval;
  if (level < FirstTimeAppearLevel) return false;
  Prefs().SetInt(IsActiveKey, 1);
  Save();
  return true;
}

void RandomRewardBubbleController::OnBubblePopped() {
  // Saved even when the reward was not earned, so a failed video also uses up the turn.
  Prefs().SetInt(LastAppearLevelKey, Values().playerLevel.Value);
  Save();
  StartRoutine(ClearExtraScore());
}

Routine RandomRewardBubbleController::ClearExtraScore() {
  co_await Seconds(kExtraScoreSeconds);
  // By then it may belong to a level that has started.
  if (!Values().gameStarted.Value) Values().extraScore.SetMyValue(0);
}

}  // namespace dorvent::screens
