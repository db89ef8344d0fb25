#pragma once

#include <deque>
#include <vector>

#include "core/events/game_event.h"
#include "core/managers/singleton_mb.h"
#include "corvane/analytics_provider.h"
#include "liveops/cards/card_model.h"
#include "liveops/cards/card_types.h"
#include "liveops/giftbox/giftbox_persistence_controller.h"
#include "liveops/giftbox/giftbox_settings_model.h"
#include "services/liveops_services.h"

namespace dorvent::engine {
class Collider;
}
namespace dorvent::core {
class CollectibleView;
}

namespace dorvent::liveops {

class CardView;
class GiftboxGameplayScreen;
class GiftboxOpenGiftScreen;
class RewardHandler;

/// Puts a gift on the course every few levels and, once the knife has picked it up, opens it after
/// the level on cards that each cost a video. Each reward category is walked in order, by a place
/// that is stored for it and moves on only when one of its cards is won.
class GiftboxController final : public core::SingletonMB<GiftboxController>,
                                public services::GiftboxService {
 public:
  /// The placement of the cards' videos.
  static constexpr const char* RvTag = "Giftbox_cardRv";
  static constexpr const char* kCountProperty = "count";
  static inline const corvane::AnalyticsProviders AnalyticsProviders = {
      corvane::AnalyticsProvider::GameAnalytics, corvane::AnalyticsProvider::OstrelAnalytics,
      corvane::AnalyticsProvider::AppAnalytics};

  bool IsEnabled() const { return isEnabled; }
  void SetFeatureEnabled(bool enabled) override { isEnabled = enabled; }
  const GiftboxSettingsModel& Settings() const { return *giftboxSettingsModel; }
  /// Of the look that is on now.
  GiftboxOpenGiftScreen& CurrentGiftboxOpenGiftScreen() const;

  bool HasPendingGift() const override { return hasPendingGift; }
  bool IsGiftPending() const { return hasPendingGift; }
  /// A gift that was picked up before another level came in between.
  void SetPendingGift() { hasPendingGift = true; }
  /// Always resolves, once the gift's screens have closed, at once without a gift, and also when a
  /// step of the way broke: the continue chain goes on whatever happens here.
  Promise TryOpenGift(int levelIndex) override;

  void OnLevelLoad(int level);
  void OnCollectibleTriggerEnter(core::CollectibleView& collectible, Collider& collider);
  /// The card's prize is granted and saved, and its category moves on.
  void OnClaimReward(CardView& cardView, bool isFree);
  /// What the gift of the level deals, in slot order.
  std::vector<ConcreteCardModel> GetCards(int level);
  /// From 1; the level's number over the interval, rounded to even.
  static int GiftNumber(int level, int levelInterval);

  void UpdateAndTrackShowCount();
  void UpdateAndTrackNoThanksCount();
  void TryTrackCloseType(CloseTypes closeType);

  Handle<RewardHandler> rewardHandler;
  const GiftboxSettingsModel* giftboxSettingsModel = nullptr;
  Handle<GiftboxGameplayScreen> giftboxGameplayScreen;
  Handle<GiftboxOpenGiftScreen> giftboxOpenGiftScreen;
  Handle<GiftboxOpenGiftScreen> uiMakeoverGiftboxOpenGiftScreen;
  /// Raised on a pickup under the CheckpointFS switch.
  core::GameEvent giftPickupEvent;
  GiftboxPersistenceController persistenceController;
  bool hasPendingGift = false;

 private:
  void OnCreate() override;
  void OnDestroySpecific() override;
  /// A step of the opening broke: whatever is up comes down, so that the player can go on.
  void Abandon(const std::string& reason);

  bool isEnabled = false;
  /// Coin prizes as balancing changes them. They must outlive the cards that point at them.
  std::deque<RewardModel> balancedRewards_;
};

}  // namespace dorvent::liveops
