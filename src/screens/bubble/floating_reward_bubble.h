#pragma once

#include <string_view>

#include "core/coins/wallet.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::engine::ui {
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Drifts about the menu, and pops into coins for a rewarded video.
class FloatingRewardBubble final : public Component {
 public:
  static constexpr std::string_view RewardBubbleRVTag = "RewardBubbleRV";

  void Show(int value);
  /// Cuts a pop short, but still pays for it.
  void Hide();
  /// Once for each showing.
  void TriggerRV();
  Routine ResetExtraScore();

  /// When its video has ended, however it did.
  Callbacks<> Popped;

  float speed = 70;  ///< Units a second.
  // Seconds for which it keeps a direction.
  float minMovingDuration = 2;
  float maxMovingDuration = 4;
  float wobbleInterval = 3;

  Handle<ui::Rect> bounds;  ///< With the same parent and anchor as the bubble.
  Handle<ui::Text> valueText;
  Handle<Object> rvIcon;
  Template coinPrefab;  ///< Has a CoinAnimScript on or under it.
  Handle<ui::Rect> lerperGoal;

 private:
  void OnCreate() override;
  void Update() override;

  void Pop(bool success);
  void Burst(int coins);
  /// How far the bubble's middle may be from that of the bounds.
  Vec2 Leeway() const;
  Vec2 GetRandomPointInBounds() const;
  void MoveRandomly();
  void Move(Vec2 dir);
  Routine Wobble();

  Handle<ui::Rect> rectTransform;
  float radius = 0;
  int addValue = 0;
  bool isMoving = false;
  Vec2 direction;
  Vec2 lastDirection;
  float movingDuration = 0;
  float movingStartTime = 0;
  TaskHandle wobbleCoroutine;
  bool tapped_ = false;
  core::Payout reward_;  ///< Keeps the coins safe while the bubble pops.
};

}  // namespace dorvent::screens
