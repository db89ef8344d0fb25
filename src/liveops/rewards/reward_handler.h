#pragma once

#include "core/managers/singleton_mb.h"
#include "engine/animation/tween.h"
#include "liveops/rewards/abstract_reward_handler.h"

namespace dorvent::shop {
class ShopData;
}

namespace dorvent::liveops {

/// Unlocks knives and pays coins. Whatever it grants is saved in the same frame: the knife by the
/// shop, the coins with all that is still counting up.
class RewardHandler final : public AbstractRewardHandler, public core::SingletonMB<RewardHandler> {
 public:
  /// Coins that fly in with a prize from a card.
  static constexpr int kFlyingCoins = 20;
  static constexpr float kCountSeconds = 0.5f;
  /// The made-over coins wait for the card to settle.
  static constexpr float kMadeOverFlightDelay = 0.6f;

  bool IsRewardAvailable(const RewardModel&) const override { return true; }
  void UnlockReward(const RewardCategoryModel& category, const RewardModel& reward,
                    Object* origin) override;
  /// For a knife: whether the player owns it already, or it is not in the shop at all, so that
  /// nobody waits for it. Always true for coins.
  bool IsRewardedWith(const RewardCategoryModel& category, const RewardModel& reward) const;
  /// What a card shows: the entry's own picture, or the knife's.
  ui::Sprite IconOf(const RewardCategoryModel& category, const RewardModel& reward) const;

  /// The shop of whole knives of this look; null while the shop of categories is on.
  static Handle<shop::ShopData> CurrentShopData();
  static Vec2 GetScreenPoint(const Object& rect);
  /// Counts the coins into the balance over half a second, and saves again at the end.
  void AddCurrencyUIMakeover(int amount);

  ui::Sprite coinSprite = ui::Icon::Coin;

 private:
  void UnlockKnife(const RewardModel& reward);
  void AddCoins(int amount, Object* origin);
  static void SaveNow();
};

}  // namespace dorvent::liveops
