/*
 * Plays one burst of coins at a time, reusing the same coin objects, while the balance counts up.
 * Each coin pops in at a random spot and then flies to the counter, and a single delayed call ends
 * the burst for all of them.
 */
#include "shop/coins/coin_controller.h"

#include <utility>

#include "core/coins/wallet.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/ui/canvas.h"

namespace dorvent::shop {
namespace {

constexpr float kSecondsBetweenWrites = 0.1f;

}  // namespace

void CoinController::OnCreate() {
  self = ui::RectOf(object());
  canvas = object().GetComponentInParent<ui::Canvas>();
  canvas->SetEnabled(false);
}

void CoinController::AnimateFromWorldPosition(int incrementAmount, Vec3 sourcePosition,
                                              Action callback) {
  if (std::exchange(animating, true)) return;
  self->MoveOverWorldPoint(sourcePosition);
  for (const Handle<ui::Rect>& coin : Coins) {
    Launch(*coin);
  }
  canvas->SetEnabled(true);
  core::RequestSound("coins");

  // No coin takes longer than this, as its slowness is at most 1: by default 1.2 seconds, with the
  // count given the first 0.6.
  const float seconds = ScaleDuration + MoveDuration;
  core::Coins()
      .Owe(incrementAmount)
      .CountUp({.seconds = seconds / 2, .stepSeconds = kSecondsBetweenWrites});
  DelayedCall(this, seconds, [this, callback = std::move(callback)] {
    // Still marked as animating here, so a new burst requested from within the callback is
    // ignored.
    if (callback) callback();
    canvas->SetEnabled(false);
    animating = false;
  });
}

void CoinController::Launch(ui::Rect& coin) {
  Random& random = CosmeticRng();
  const float slowness = random.Value();
  // On a canvas of 1080 by 1920 with a range of 0.4, coins land within 216 units sideways and 384
  // up or down.
  coin.SetAnchoredPosition(SpreadRange * canvas->rect().size() / 2.0f * random.InsideUnitCircle());
  Object& object = coin.object().SetLocalScale(0);
  KillTweens(object);
  TweenScale(object, 1, ScaleDuration * slowness)
      .SetEase(ScaleCurve)
      .OnComplete([this, &object, slowness] {
        TweenMove(object, UITarget->position(), MoveDuration * slowness).SetEase(MoveCurve);
      });
}

}  // namespace dorvent::shop
