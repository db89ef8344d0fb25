/*
 * Plays one chest from closed to opened: it rises into place, reports a click, takes in a flying
 * key, then pops, fades and shows its prize. A click changes nothing here but is passed to the
 * callback given to Initialize, and the chest counts as opened only once Redeem is called. Redeem
 * sets the contents and flies the key, Open follows when the key lands, and the Revealed callback
 * comes last. Initialize must run first, since without its callback clicks are ignored.
 */
#include "progression/chest_room/chestroom_slot.h"

#include <fmt/core.h>

#include "engine/animation/object_tweens.h"
#include "engine/scene/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "shop/coins/screenspace_currency_controller.h"

namespace dorvent::progression {
namespace {

/// In the room's pixels.
constexpr float kRiseUnits = 60;
constexpr float kRiseSeconds = 0.3f;
constexpr float kKeyPeakScale = 2;
constexpr float kKeyExtraTurn = 540;
constexpr float kOpenScale = 1.2f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kFadeAfter = 0.4f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kParticlesAfter = 0.9f;
constexpr float kCoinIconAfter = 1.3f;
constexpr float kAmountAfter = 1.6f;
constexpr float kPopSeconds = 0.4f;
constexpr float kDoneAfter = 2.1f;
constexpr float kShakeDegrees = 18;
constexpr float kShakeSeconds = 0.3f;
constexpr int kFlyingCoins = 20;

}  // namespace

void ChestroomSlot::Initialize(float delay, Clicked onChestClicked) {
  _onChestClicked = std::move(onChestClicked);
  _redeemed = false;
  if (_button) _button->interactable = true;
  for (Component* hidden :
       {static_cast<Component*>(_prize.get()), static_cast<Component*>(_coinIcon.get()),
        static_cast<Component*>(_skinIcon.get())}) {
    if (hidden) hidden->object().SetActive(false);
  }
  if (!_chest) return;
  Object& chest = *_chest;
  KillTweens(chest);
  chest.SetLocalScale(0);
  chest.SetLocalRotation(Quat());
  // Open fades this image to alpha 0, so a chest that is used again would stay invisible without
  // this.
  if (const auto look = chest.GetComponent<ui::Image>()) look->color = look->color.WithAlpha(1);
  ui::Rect& rect = chest.GetOrAdd<ui::Rect>();
  // Read only the first time. A later call may find the chest still below its place, and taking
  // that position as home would sink it by another 60 units.
  if (!home_) home_ = rect.anchoredPosition();
  rect.SetAnchoredPosition(*home_ - Vec2(0, kRiseUnits));
  ui::TweenAnchored(rect, *home_, kRiseSeconds)
      .SetEase(Ease::OutBack)
      .SetDelay(delay)
      .SetOwner(*this);
  TweenScale(chest, 1, kRiseSeconds).SetEase(Ease::OutCirc).SetDelay(delay).SetOwner(*this);
}

void ChestroomSlot::OnClick() {
  if (_redeemed || !_onChestClicked) return;
  _onChestClicked(*this);
}

void ChestroomSlot::Redeem(const ChestroomPrize& prize, Object& key, Revealed done,
                           ui::Sprite skin) {
  // Set before the key takes off, not when it lands, so that a second click during the flight is
  // dropped by OnClick and a pending shake does nothing.
  _redeemed = true;
  if (_button) _button->interactable = false;
  const bool special = prize.isSkin || prize.isKnivesOut;
  // The top prize in coins has isKnivesOut but not isSkin, so it shows an amount like any coin
  // prize and shares only the special background with the knife.
  if (!prize.isSkin) {
    if (_xpGo) _xpGo->SetActive(true);
    if (_prize) _prize->SetText(fmt::format("{}", prize.currencyValue));
  } else if (_skinIcon) {
    _skinIcon->sprite = skin;
  }
  if (madeOver && backgroundImage) {
    backgroundImage->color = special ? skinPrizeBackground : openedCommonBackground;
    if (special) {
      for (const auto& effect : skinPrizeEffectObjects) {
        if (effect) effect->SetActive(true);
      }
    }
  } else if (backgroundImage) {
    backgroundImage->color = openedCommonBackground;
  }

  const Vec3 middle = _keyAnimationPoint ? _keyAnimationPoint->position() : key.position();
  const Vec3 end = _keySocket ? _keySocket->position() : middle;
  const Vec3 turn =
      (_keySocket ? EulerAngles(_keySocket->rotation()) : Vec3()) + Vec3(0, 0, kKeyExtraTurn);
  const Vec3 socketScale = _keySocket ? _keySocket->localScale() : key.localScale();
  TweenPath(key, {middle, end}, keyAnimationDuration).SetEase(Ease::Linear).SetOwner(key);
  TweenEulerAngles(key, turn, keyAnimationDuration).SetEase(Ease::Linear).SetOwner(key);
  // The key grows and shrinks back at the two ends of its flight. With 0.75 and 0.15 it grows from
  // 0 to 0.15 and shrinks from 0.6 to 0.75. A keyScaleDuration above half the flight would make
  // the two tweens overlap.
  TweenScale(key, kKeyPeakScale, keyScaleDuration).SetOwner(key);
  TweenScale(key, socketScale, keyScaleDuration)
      .SetDelay(keyAnimationDuration - keyScaleDuration)
      .SetOwner(key);
  // A handle rather than a reference, because the key may be gone by the time it should land. The
  // chest opens either way.
  const Handle<Object> flying = key;
  CallAfter(keyAnimationDuration, [this, flying, prize, done = std::move(done)] {
    if (flying) flying->Destroy();
    Open(prize, done);
  });
}

void ChestroomSlot::Open(const ChestroomPrize& prize, Revealed done) {
  if (_chest) {
    Object& chest = *_chest;
    // A rise or a shake may still be running and would fight the opening tweens. The rotation is
    // reset next because a shake cut short leaves the chest tilted.
    KillTweens(chest);
    chest.SetLocalRotation(Quat());
    TweenScale(chest, kOpenScale, kOpenSeconds).SetEase(Ease::OutBounce).SetOwner(*this);
    if (const auto look = chest.GetComponent<ui::Image>()) {
      ui::TweenFade(*look, 0, kFadeSeconds).SetDelay(kFadeAfter).SetOwner(*this);
    }
  }
  CallAfter(kParticlesAfter, [this] {
    if (_openingParticle) {
      _openingParticle->object().SetActive(true);
      _openingParticle->Play();
    }
    TheDevice().haptics().Play(platform::Haptic::MediumImpact);
  });
  if (prize.isSkin) {
    if (_skinIcon) ScaleAnimation(_skinIcon->object(), kAmountAfter);
  } else {
    if (_coinIcon) ScaleAnimation(_coinIcon->object(), kCoinIconAfter);
    if (_prize) ScaleAnimation(_prize->object(), kAmountAfter);
  }
  // The callback runs before the coins fly, and also in a room that is not made over, which stops
  // right after it.
  CallAfter(kDoneAfter, [this, prize, done] {
    if (done) done(prize, object());
    if (!madeOver) return;
    const auto flight = shop::ScreenspaceCurrencyController::Instance();
    const auto rect = object().GetComponent<ui::Rect>();
    if (flight && rect) {
      const Vec2 point = rect->ScreenPoint();
      flight->Play(kFlyingCoins, Vec3(point, 0), false);
    }
  });
}

void ChestroomSlot::ShakeAnimation(float delay) {
  CallAfter(delay, [this] {
    // Tested when the delay ends, not when the shake is asked for, as the chest may have been
    // opened or set moving in between.
    if (!_chest || _redeemed || IsTweening(*_chest)) return;
    PunchRotation(*_chest, Vec3(0, 0, kShakeDegrees), kShakeSeconds).SetOwner(*this);
  });
}

void ChestroomSlot::ScaleAnimation(Object& graphic, float delay) {
  // Scaled to nothing before it is made active, so the graphic does not appear at full size while
  // the delay runs.
  graphic.SetLocalScale(0);
  graphic.SetActive(true);
  TweenScale(graphic, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay).SetOwner(*this);
}

}  // namespace dorvent::progression
