/*
 * Sends flying coins to the layer that suits the current look and adds light haptics and a sound
 * to them. The look is asked for at each call, and the flight itself is left to
 * ScreenspaceCurrencyScreen, whose Spawn and Remove callbacks are hooked up on start.
 */
#include "shop/coins/screenspace_currency_controller.h"

#include <utility>

#include "core/device/haptic_controller.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "engine/ui/projection.h"
#include "shop/coins/screenspace_currency_screen.h"

namespace dorvent::shop {

void ScreenspaceCurrencyController::OnStart() {
  ScreenspaceCurrencyScreen& screen = CurrentScreen();
  screen.Spawn.Add(this, &ScreenspaceCurrencyController::OnPlayHaptic);
  screen.Remove.Add(this, &ScreenspaceCurrencyController::OnPlayHaptic);
  // The sound comes with landings only, whereas the haptic pulse comes twice for a coin, at launch
  // and at landing.
  screen.Remove.Add(this, [] { core::RequestSound("coin"); });
}

// The interface is drawn as an overlay, where a point of its world is a screen point already.
Promise ScreenspaceCurrencyController::Play(int amount, Vec3 uiScreenPosition,
                                            bool /*convertStartPos*/) {
  return CurrentScreen().Play(amount, coinSprite, Vec3(Vec2(uiScreenPosition), 0),
                              Vec3(ui::ScreenPointOf(*uiMakeoverCoinPosition), 0));
}

void ScreenspaceCurrencyController::Play(int amount, ui::Sprite sprite, Vec3 uiScreenPosition,
                                         Vec3 uiScreenEndPosition) {
  // The promise of the landing is dropped, so callers of this overload can't wait for the coins.
  CurrentScreen().Play(amount, std::move(sprite), uiScreenPosition, uiScreenEndPosition);
}

ScreenspaceCurrencyScreen& ScreenspaceCurrencyController::CurrentScreen() const {
  return core::IsUIMakeoverActive() ? *screenspaceCurrencyScreenUIMakeover
                                    : *screenspaceCurrencyScreen;
}

void ScreenspaceCurrencyController::OnPlayHaptic() {
  // The scene may have no HapticController, and then coins fly without a pulse.
  if (const auto haptics = core::HapticController::Instance()) haptics->DoHapticLight();
}

}  // namespace dorvent::shop
