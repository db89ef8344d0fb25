/*
 * Runs one reward bubble from its appearance to its payout. Show places it at random and lets it
 * grow, and only then do the drifting in Update and the wobble begin. A tap asks for a rewarded
 * video, whose end calls Pop; after the pop animation the bubble hides and, if the reward was
 * earned, Burst sends out the coins. From Pop until then the coins are held in reward_, so a Hide
 * in between still pays them.
 */
#include "screens/bubble/floating_reward_bubble.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/device/haptic_controller.h"
#include "core/events/game_events.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "screens/coins/coin_anim_script.h"

namespace dorvent::screens {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kPopSeconds = 0.5f;
constexpr int kBurstCoins = 30;
constexpr float kSwayShare = 0.5f;
constexpr float kSwayRate = 3;  ///< Radians a second.
constexpr float kSteering = 0.9f;

Vec2 DirectionOf(Vec2 vector) {
  // Normalising a vector of no length would divide by zero, so a tiny one counts as no direction.
  constexpr float kTiny = 0.00001f;
  return glm::length(vector) > kTiny ? glm::normalize(vector) : Vec2(0);
}

}  // namespace

void FloatingRewardBubble::Show(int value) {
  addValue = value;
  tapped_ = false;
  valueText->SetText(std::to_string(value));
  object().SetActive(true).SetLocalScale(0);
  rvIcon->SetActive(true);
  rectTransform->SetAnchoredPosition(GetRandomPointInBounds());
  TweenScale(object(), 1, kGrowSeconds).SetEase(Ease::OutBounce).OnComplete([this] {
    MoveRandomly();
    wobbleCoroutine = StartRoutine(Wobble());
  });
}

void FloatingRewardBubble::Hide() {
  isMoving = false;
  // This also drops callbacks still waiting, such as the one after growing, which would set the
  // hidden bubble moving and wobbling.
  KillTweens(object());
  object().SetActive(false);
  wobbleCoroutine.Stop();
  reward_.PayNow();
}

void FloatingRewardBubble::TriggerRV() {
  // Show clears the flag, so a second tap in the same showing does nothing.
  if (std::exchange(tapped_, true)) return;
  Corvane::ShowRewardedVideo(this, &FloatingRewardBubble::Pop, RewardBubbleRVTag);
}

Routine FloatingRewardBubble::ResetExtraScore() {
  co_await Seconds(1.1f);
  Values().extraScore.SetMyValue(0);
}

void FloatingRewardBubble::OnCreate() {
  rectTransform = ui::RectOf(object());
  radius = rectTransform->size().x / 2;
}

void FloatingRewardBubble::Update() {
  if (!isMoving) return;
  if (Time::Now() - movingStartTime >= movingDuration) MoveRandomly();

  // The same sway, between -0.5 and 0.5, is added to both axes. A direction of (1, 0) at the peak
  // becomes (1.5, 0.5) before it is normalised.
  const Vec2 course = DirectionOf(direction + kSwayShare * std::sin(kSwayRate * Time::Now()));
  // Nine tenths of the new course and one tenth of the previous one, which softens sudden turns.
  const Vec2 heading = glm::mix(std::exchange(lastDirection, course), course, kSteering);
  // A bubble larger than its bounds would give a negative leeway, and clamp needs its lower limit
  // not to exceed the upper. With zero it stays in the middle.
  const Vec2 leeway = glm::max(Leeway(), Vec2(0));
  Vec2 offset = rectTransform->anchoredPosition() - bounds->anchoredPosition() +
                heading * speed * Time::Delta();
  // It bounces off an edge that it reaches: only that axis of its direction turns round, and
  // only when it heads out, so that its sway cannot turn it to and fro, trapped at an edge or in
  // a corner. The sway alone could carry it past the edge, where it stops.
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(offset[axis]) < leeway[axis]) continue;
    if (direction[axis] * offset[axis] > 0) direction[axis] = -direction[axis];
    offset[axis] = std::clamp(offset[axis], -leeway[axis], leeway[axis]);
  }
  rectTransform->SetAnchoredPosition(bounds->anchoredPosition() + offset);
}

void FloatingRewardBubble::Pop(bool success) {
  if (success) reward_ = Coins().Owe(addValue);
  isMoving = false;
  rvIcon->SetActive(false);
  if (const auto animator = object().GetComponent<Animator>()) animator->Play("Pop");
  core::RequestSound("pop");

  Sequence(object()).AppendInterval(kPopSeconds).OnComplete([this, success] {
    // Withdrawn before Hide, whose PayNow would otherwise pay them; Burst shows them through
    // extraScore instead.
    const int coins = reward_.Withdraw();
    Hide();
    if (success) Burst(coins);
  });
  Popped.Invoke();
}

void FloatingRewardBubble::Burst(int coins) {
  Log("PopSuccess");
  Instantiate(coinPrefab, {.position = object().position(), .parent = *object().parent()})
      .GetComponentInChildren<CoinAnimScript>()
      ->PlayAnim(kBurstCoins, *lerperGoal);
  Values().extraScore.SetMyValue(coins);
  Events().OnCoinCollectionStarted.RaiseEmpty();
  if (const auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
}

Vec2 FloatingRewardBubble::Leeway() const {
  // For bounds of 430 by 570 and a radius of 110 this is 215 - 110 = 105 across and 285 - 110 =
  // 175 up and down.
  return bounds->size() / 2.0f - radius;
}

Vec2 FloatingRewardBubble::GetRandomPointInBounds() const {
  auto& random = Rng();
  const Vec2 share{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  return bounds->anchoredPosition() + Leeway() * share;
}

void FloatingRewardBubble::MoveRandomly() {
  Move(DirectionOf(Rng().InsideUnitCircle()));
}

void FloatingRewardBubble::Move(Vec2 dir) {
  isMoving = true;
  direction = dir;
  movingDuration = Rng().Range(minMovingDuration, maxMovingDuration);
  movingStartTime = Time::Now();
}

Routine FloatingRewardBubble::Wobble() {
  while (true) {
    co_await Seconds(wobbleInterval);
    Sequence(object())
        .Append(TweenScale(object(), 0.8f, 0.25f))
        .Append(TweenScale(object(), 1.2f, 0.25f))
        .Append(TweenScale(object(), 1, 1))
        .SetEase(Ease::OutBounce);
  }
}

}  // namespace dorvent::screens
