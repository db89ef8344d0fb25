#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dorvent::screens {

class FloatingRewardBubble;

/// Decides on which levels the reward bubble is offered.
class RandomRewardBubbleController final : public Component {
 public:
  static constexpr std::string_view IsActiveKey = "RandomRewardBubbleIsActive";
  static constexpr std::string_view LastAppearLevelKey = "RandomRewardBubbleLastAppearLevel";

  /// Null if there is none.
  static Handle<RandomRewardBubbleController> Instance();
  /// Whether the first level of the bubble has ever been reached.
  static bool IsActive();
  /// The level of the last pop.
  static int LastAppearLevel();
  static void Save();
  static bool IsRewardedVideoAvailable();

  void Initialize(int firstTimeAppearLevel, int appearLevelInterval);
  int GetValue() const { return rewardBubbleValue; }
  /// Shows the bubble if it is due on this level and has a video, and hides it otherwise.
  void TryShow();
  void Hide();

  Handle<FloatingRewardBubble> floatingRewardBubble;
  int firstAppear = 2;
  int levelInterval = 2;
  int rewardBubbleValue = 250;  ///< Coins.

 private:
  void OnCreate() override;
  void OnStart() override;

  /// The first call that reaches the first level makes the feature active for good.
  bool CanShow(int level);
  void OnBubblePopped();
  Routine ClearExtraScore();

  int FirstTimeAppearLevel = 0;
  int AppearLevelInterval = 0;
};

}  // namespace dorvent::screens
