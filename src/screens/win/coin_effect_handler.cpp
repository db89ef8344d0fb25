/*
 * Plays the reward's coins: they burst out to random points, fly to the counter and vanish, and
 * then Close decides which event follows. Both workers run Burst and then FlyTo, but in different
 * spaces. One turns the counter's position into this object's space; the other makes the coins
 * children of the counter, so that their goal is zero.
 */
#include "screens/win/coin_effect_handler.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "core/sound/sounds.h"
#include "engine/math/random.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace dorvent::screens {
namespace {

constexpr float kBurstSeconds = 0.4f;
/// Seconds by which the last coin's burst is quicker than the first's.
constexpr float kLongestHeadStart = 0.35f;
constexpr float kPauseBeforeClosing = 0.5f;

}  // namespace

void CoinEffectHandler::StartSpread(bool raiseEvent) {
  Begin();
  StartRoutine(CoinSpreadWorker(raiseEvent));
}

void CoinEffectHandler::StartSpreadReparenting() {
  Begin();
  StartRoutine(CoinSpreadWorkerReparenting());
}

void CoinEffectHandler::Close(bool raiseEvent) {
  if (closingHeld) return;
  // For example, with the progression in use and all items unlocked, OnMoneyCollected is invoked
  // even if raiseEvent is false. Without the progression, the same call invokes nothing.
  if (UseCutPercentage.Value && !allItemsUnlocked.Value && !bonusLevelActive.Value) {
    OnMoneyCollected_ABCutPercentage.Invoke();
  } else if (UseCutPercentage.Value || raiseEvent) {
    OnMoneyCollected.Invoke();
  }
}

void CoinEffectHandler::Begin() {
  object().SetActive(true);
  canvas->SetEnabled(true);
  core::RequestSound("whoosh_ui");
  Events().OnCoinCollectionStarted.RaiseEmpty();
}

Routine CoinEffectHandler::CoinSpreadWorker(bool raiseEvent) {
  co_await Burst();
  co_await FlyTo(object().WorldToLocal(lerpGoal->position()));
  Close(raiseEvent);
}

Routine CoinEffectHandler::CoinSpreadWorkerReparenting() {
  for (const Handle<Object>& coin : coins) {
    // Burst reads local positions as its starting points, so the coins have to change parent
    // before it.
    coin->SetParent(&*lerpGoal);
  }
  co_await Burst();
  co_await FlyTo({});
  Close(true);
  for (const Handle<Object>& coin : coins) {
    // FlyTo left the coins inactive at the counter. This makes them ready for another spread.
    coin->SetActive(true).SetParent(&object()).SetLocalPosition({});
  }
  object().SetActive(false);
}

Routine CoinEffectHandler::Burst() {
  Random& random = CosmeticRng();
  const float width = static_cast<float>(Screen::Size().x) / ui::Canvas::ScaleFactor();
  // At least 1, so that a single coin does not divide by zero.
  const float lastIndex = std::max(static_cast<float>(coins.size()) - 1, 1.0f);
  const std::vector<Vec3> startPositions = CoinPositions();
  std::vector<Vec3> endPositions;
  std::vector<float> speedOffsets;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    // On a canvas 1000 units wide the radius is 300 to 400, and the random point lies anywhere
    // within it.
    const float radius = width * (screenPercentageMaxRange + random.Range(0.0f, randomRangeOffset));
    endPositions.push_back(startPositions[i] + Vec3(Vec2(random.InsideUnitSphere()) * radius, 0));
    speedOffsets.push_back(kLongestHeadStart * static_cast<float>(i) / lastIndex);
  }

  for (float time = 0; time <= kBurstSeconds; time += Time::Delta()) {
    for (std::size_t i = 0; i < coins.size(); ++i) {
      // The first coin takes 0.4 seconds and the last 0.4 - 0.35 = 0.05. The last one's argument
      // therefore runs up to about 8, and the curve has to hold its end value beyond 1.
      const float share = spreadUpCurve.Evaluate(time / (kBurstSeconds - speedOffsets[i]));
      coins[i]->SetLocalPosition(Lerp(startPositions[i], endPositions[i], share));
    }
    co_await NextFrame();
  }
  co_await Seconds(waitTimerBetweenSpreadAndCOllect);
}

Routine CoinEffectHandler::FlyTo(Vec3 goal) {
  const std::vector<Vec3> startPositions = CoinPositions();
  for (float time = 0; time < coinCollectingTimer; time += Time::Delta()) {
    const float share = collectingCurve.Evaluate(time / coinCollectingTimer);
    for (std::size_t i = 0; i < coins.size(); ++i) {
      coins[i]->SetLocalPosition(Lerp(startPositions[i], goal, share));
    }
    co_await NextFrame();
  }
  // The loop can end just short of the goal, which is not seen because the coins vanish here.
  for (const Handle<Object>& coin : coins) {
    coin->SetActive(false);
  }
  core::RequestSound("coins");
  co_await Seconds(kPauseBeforeClosing);
}

std::vector<Vec3> CoinEffectHandler::CoinPositions() const {
  std::vector<Vec3> positions;
  for (const Handle<Object>& coin : coins) {
    positions.push_back(coin->localPosition());
  }
  return positions;
}

}  // namespace dorvent::screens
