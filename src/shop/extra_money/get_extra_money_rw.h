#pragma once

#include "core/values/value_asset.h"
#include "engine/scene/component.h"

namespace dorvent::shop {

/// What a video pays in either shop, and how many coins are seen to fly for it.
inline constexpr int kVideoCoins = 5000;
inline constexpr int kVideoFlyingCoins = 20;

/// The knife shop's offer of coins for a video. Its button is only shown if a video was available
/// when this was last enabled.
class GetExtraMoneyRW final : public Component {
 public:
  void GetExtraMoney();
  /// The video has been watched.
  void ExtraMoneyRarned();

  Handle<Object> moneyButtonHolder;
  /// Where the coins fly from.
  Handle<Object> rvButtonTransform;
  /// Is given the reward. In the classic look, whatever listens to it must pay.
  core::IntValue extraScoreValue{"ExtraMoney"};

 private:
  void OnEnable() override;

  void PlayCoinsAnimationUIMakeover();
  void AddCurrencyUIMakeover(int currency);
};

}  // namespace dorvent::shop
