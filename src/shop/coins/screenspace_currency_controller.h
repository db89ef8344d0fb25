#pragma once

#include "core/managers/singleton_mb.h"
#include "engine/ui/sprite.h"
#include "services/shop_services.h"

namespace dorvent::shop {

class ScreenspaceCurrencyScreen;

/// Flies coins across the screen, on the layer of the current look.
class ScreenspaceCurrencyController final : public core::SingletonMB<ScreenspaceCurrencyController>,
                                            public services::CoinFlightService {
 public:
  Promise Play(int amount, Vec3 uiScreenPosition, bool convertStartPos) override;
  /// Any picture, between two screen points.
  void Play(int amount, ui::Sprite sprite, Vec3 uiScreenPosition, Vec3 uiScreenEndPosition);

  ScreenspaceCurrencyScreen& CurrentScreen() const;

  Handle<ScreenspaceCurrencyScreen> screenspaceCurrencyScreen;
  Handle<ScreenspaceCurrencyScreen> screenspaceCurrencyScreenUIMakeover;
  ui::Sprite coinSprite;
  Handle<Object> uiMakeoverCoinPosition;  ///< The counter's coin, in either look.

 private:
  void OnStart() override;
  void OnPlayHaptic();
};

}  // namespace dorvent::shop
