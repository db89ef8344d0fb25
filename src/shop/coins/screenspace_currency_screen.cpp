/*
 * Launches copies of a prototype image at a fixed interval and reports when the last has landed.
 * Play shows the layer and starts the routine Fly, which calls Launch for each coin and gathers
 * the promises that the coins resolve on landing.
 */
#include "shop/coins/screenspace_currency_screen.h"

#include <utility>
#include <vector>

#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dorvent::shop {

Promise ScreenspaceCurrencyScreen::Play(int amount, ui::Sprite sprite, Vec3 uiPosition,
                                        Vec3 uiEndPosition) {
  prototypeImage->object().SetActive(false);
  object().SetActive(true);
  // The routine gets a copy and the caller another, and both stand for the same result.
  const Promise landed;
  StartRoutine(Fly(amount, std::move(sprite), uiPosition, uiEndPosition, landed));
  return landed;
}

Routine ScreenspaceCurrencyScreen::Fly(int amount, ui::Sprite sprite, Vec3 start, Vec3 end,
                                       Promise landed) {
  std::vector<Promise> landings;
  for (int i = 0; i < amount; ++i) {
    landings.push_back(Launch(sprite, start, end));
    co_await Seconds(spawnInterval);
  }
  // With an amount of 0 the loop never waits, and the promise would be resolved before Play had
  // returned it.
  if (landings.empty()) co_await NextFrame();
  co_await Promise::All(landings);
  landed.Resolve();
}

Promise ScreenspaceCurrencyScreen::Launch(const ui::Sprite& sprite, Vec3 start, Vec3 end) {
  const Object& prototype = prototypeImage->object();
  Object& coin = CopyLook(prototype, &object()).SetPosition(start).SetLocalScale(0).SetActive(true);
  coin.GetComponent<ui::Image>()->sprite = sprite;
  Spawn.Invoke();

  // The distance is in canvas units but positions are screen points: at a scale factor of 2, a
  // distance of 70 reaches 140 pixels.
  const float reach = explodeDistance * ui::Canvas::ScaleFactor();
  const Vec3 scattered = start + Vec3(CosmeticRng().InsideUnitCircle() * reach, 0);
  const Promise landed;
  // Growing and scattering run together, then the flight follows, so with the defaults a coin
  // lives for 0.1 + 0.5 = 0.6 seconds.
  Sequence(coin)
      .Append(TweenScale(coin, prototype.localScale(), explodeDuration))
      .Join(TweenMove(coin, scattered, explodeDuration))
      .Append(TweenMove(coin, end, moveDuration).SetEase(Ease::InOutQuad))
      .OnComplete([this, &coin, landed] {
        Remove.Invoke();
        coin.Destroy();
        landed.Resolve();
      });
  return landed;
}

}  // namespace dorvent::shop
