/*
 * Plays a burst of coins that spread in a circle and then fly to a goal. Each coin is a copy of
 * the hidden first child and runs its own Fly routine, with a random distance and fan time, so
 * they do not all arrive together. The handles of the coins in flight are kept in `coins`.
 */
#include "screens/coins/coin_anim_script.h"

#include <cmath>

#include "core/device/haptic_controller.h"
#include "core/sound/sounds.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"

namespace dorvent::screens {
namespace {

constexpr float kShortestFanSeconds = 0.5f;
constexpr float kLongestFanSeconds = 0.9f;
constexpr float kFlightSeconds = 0.5f;

struct Latest {
  Handle<CoinAnimScript> instance;
};

}  // namespace

CoinAnimScript& CoinAnimScript::AddTo(Object& parent) {
  const auto origin = ui::Node(parent, "CoinAnim").Centered({});
  // The coin is added before the component, because OnCreate takes the first child as its pattern.
  ui::CoinIcon(origin, 90).Hidden();
  return origin.Add<CoinAnimScript>();
}

Handle<CoinAnimScript> CoinAnimScript::Instance() {
  return Shared<Latest>().instance;
}

void CoinAnimScript::OnCreate() {
  Shared<Latest>().instance = this;
  soloPrefab = object().child(0);
}

void CoinAnimScript::PlayAnim(int coinCount, ui::Rect& goal) {
  Burst(coinCount, goal, {100, 500, 0.1f, false});
}

void CoinAnimScript::PlayChestroomAnim(int coinCount, ui::Rect& goal) {
  Burst(coinCount, goal, {70, 250, 0.04f, true});
}

void CoinAnimScript::Burst(int coinCount, ui::Rect& goal, Fan fan) {
  playing = true;
  if (coinCount <= 0) return;
  core::RequestSound("coins");
  for (int i = 0; i < coinCount; ++i) {
    // Even spacing round the circle: four coins leave at 0, 90, 180 and 270 degrees.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(coinCount);
    Object& coin = CopyLook(*soloPrefab, &object()).SetLocalPosition({}).SetActive(true);
    StartRoutine(Fly(coin, {std::cos(angle), std::sin(angle)}, goal, fan));
  }
}

Routine CoinAnimScript::Fly(Handle<Object> coin, Vec2 direction, Handle<ui::Rect> goal, Fan fan) {
  if (fan.logs) Log("PlayingCoinAnimation");
  coins.push_back(coin);
  Random& random = CosmeticRng();
  const Vec3 out(direction * static_cast<float>(random.Range(fan.minDistance, fan.maxDistance)), 0);
  const float fanSeconds = random.Range(kShortestFanSeconds, kLongestFanSeconds);
  for (float time = 0; time < fanSeconds; time += Time::Delta()) {
    // Each frame covers a share of what is left, so the coin starts fast and slows down. With a
    // share of 0.1, about 35% of the way remains after ten frames.
    coin->SetLocalPosition(Lerp(coin->localPosition(), out, fan.stepShare));
    co_await NextFrame();
  }

  // The fan ends by time and may stop short of its target, so the flight starts from where the
  // coin really is.
  const Vec3 start = coin->localPosition();
  // The goal can lie in another canvas, so its place is carried over through screen coordinates.
  // It is read once, and a goal that moves later is not followed.
  const Vec3 end(ui::RectOf(object()).FromScreenPoint(goal->ScreenPoint()), 0);
  for (float time = 0; time < kFlightSeconds; time += Time::Delta()) {
    coin->SetLocalPosition(Lerp(start, end, curve.Evaluate(time / kFlightSeconds)));
    co_await NextFrame();
  }

  if (const auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
  std::erase(coins, coin);
  coin->Destroy();
}

}  // namespace dorvent::screens
