#pragma once

#include <string_view>

#include "core/managers/singleton_mb.h"
#include "corvane/analytics_provider.h"
#include "liveops/cards/card_model.h"
#include "liveops/pickup_events/pickup_events_persistence_controller.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"
#include "platform/date_time.h"
#include "services/liveops_services.h"

namespace dorvent::engine {
class Collider;
}
namespace dorvent::core {
class CollectibleView;
}

namespace dorvent::liveops {

class AbstractPickupEventsHandler;
class AbstractRewardHandler;
class CardView;
class NotificationController;
class PickupEventsChooseRewardScreen;
class PickupEventsGameplayScreen;
class PickupEventsMainMenuScreen;

/// Timed events of themed pickups. While one runs, every level carries one of its pickups, and the
/// menu counts down its time. Once the required count is collected the next visit of the menu deals
/// its card; then, after a pause, the next event begins with the next theme. One that runs out
/// first fails, and the next is scheduled the same way. A repeating reminder announces the next.
class PickupEventsController final : public core::SingletonMB<PickupEventsController>,
                                     public services::PickupEventsService {
 public:
  static constexpr std::string_view kClassName = "PickupEventsController";
  static constexpr std::string_view kEventNumberProperty = "EventNumber";
  /// The spot of the level's seeded sequence that the events take.
  static constexpr int kSpotOffset = 1;
  static inline const corvane::AnalyticsProviders AnalyticsProviders = {
      corvane::AnalyticsProvider::GameAnalytics, corvane::AnalyticsProvider::OstrelAnalytics,
      corvane::AnalyticsProvider::AppAnalytics};

  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled) { isEnabled = enabled; }
  void SetFeatureEnabled(bool enabled) override { isEnabled = enabled; }
  const PickupEventsSettingsModel& Settings() const { return *settingsModel; }
  PickupEventsPersistenceController& Persistence() { return persistenceController; }

  /// Shows the running event, or deals its card once its count is reached. The callback, which may
  /// be empty, is called once that is done, but not while no event has started.
  Promise OnEnterMainMenu(Action callback) override;
  Promise OnExitMainMenu(Action callback) override;
  Promise RequestNotificationAccess() override;
  bool IsChooseRewardScreenShowing() const override;

  void OnLevelLoad(int level);
  void OnCollectibleTriggerEnter(core::CollectibleView& view, Collider& collider);
  /// Grants the card, and the event is over: whatever happens to the screen after, it is saved.
  void OnClaimReward(CardView& cardView, bool isFree);
  /// Deals the event's card when its count is reached; resolved at once when it is not. Rejected
  /// while the look has no reward screen, which leaves the event as it was.
  Promise TryCompleteEvent();

  /// Of the current event; the last entry holds for all later ones.
  int CollectiblesRequired() const;
  /// Seconds until the current event ends; below 0 once it has.
  int TimeRemaining(DateTime now) const;
  /// The card of the current event, with its prize chosen.
  ConcreteCardModel CurrentCard() const;
  /// The theme of the event that the menu showed, if it had started.
  const EventModel* CurrentEvent() const { return eventModel; }

  PickupEventsMainMenuScreen& CurrentMainMenuScreen() const;
  PickupEventsGameplayScreen& CurrentGameplayScreen() const;
  /// Null in the classic look while its reward screen is not available.
  PickupEventsChooseRewardScreen* CurrentChooseRewardScreen() const;

  Handle<AbstractPickupEventsHandler> pickupEventsHandler;
  Handle<NotificationController> notificationController;
  Handle<AbstractRewardHandler> rewardHandler;
  const PickupEventsSettingsModel* settingsModel = nullptr;
  Handle<PickupEventsMainMenuScreen> mainMenuScreen;
  Handle<PickupEventsMainMenuScreen> UIMakeoverMainMenuScreen;
  Handle<PickupEventsGameplayScreen> gameplayScreen;
  Handle<PickupEventsGameplayScreen> UIMakeoverGameplayScreen;
  Handle<PickupEventsChooseRewardScreen> chooseRewardScreen;
  Handle<PickupEventsChooseRewardScreen> UIMakeoverChooseRewardScreen;

 private:
  void OnCreate() override;
  void OnDestroySpecific() override;

  void ScheduleNewEvent(bool relativeToLastVisit, DateTime now);
  void ScheduleNotification(DateTime start, int offset);
  /// The next event is scheduled, once for each event however often it is asked.
  void CompleteEvent();
  void ClearLevelCollectibles();
  void Track(std::string_view name) const;
  void UnsubscribeClaim();

  bool isEnabled = false;
  bool isMainMenuOpen = false;
  /// The card of the showing reward screen has been claimed, and the event completed.
  bool eventCompleted = false;
  const EventModel* eventModel = nullptr;
  PickupEventsPersistenceController persistenceController;
};

}  // namespace dorvent::liveops
