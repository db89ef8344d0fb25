/*
 * Keeps a row of knife icons in step with the calls it gets. Each new icon pops in from nothing,
 * the newest is the first to go, and the component destroys its own object at start when the
 * finish is switched off.
 */
#include "bonus/knife_throw/knife_counter.h"

#include "core/config/remote_configuration.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/kit/decorations.h"

namespace dorvent::bonus {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void KnifeCounter::Increment() {
  const auto icon = ui::Picture(object(), "KnifeIcon", _knifeIcon).Sized(kIconSize);
  _counterIcons.emplace_back(icon.object());
  if (plate) plate->SetActive(true);
  TweenScale(icon.object(), 0, kPopSeconds).From().SetEase(Ease::OutBack);
}

void KnifeCounter::Decrement() {
  if (_counterIcons.empty()) return;
  // The icon may already be gone; its entry is dropped all the same.
  if (_counterIcons.back()) _counterIcons.back()->Destroy();
  _counterIcons.pop_back();
  if (plate && _counterIcons.empty()) plate->SetActive(false);
}

void KnifeCounter::OnStart() {
  if (!Remote().KnivesThrowConfig.Enabled) object().Destroy();
}

}  // namespace dorvent::bonus
