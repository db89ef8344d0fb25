#pragma once

#include "core/save/abstract_persistence_controller.h"
#include "platform/date_time.h"

namespace dorvent::liveops {

/// The pickup events' state in the preferences, under "Ostrel_PickupEvents_...". Times are kept as
/// Unix seconds. It does not flush: the controller calls Save after each group of changes.
class PickupEventsPersistenceController final : public core::AbstractPersistenceController {
 public:
  /// The number of the current event, from 0.
  int EventIndex() const { return GetInt("eventIndex"); }
  void SetEventIndex(int index) { SetInt("eventIndex", index); }
  bool IsFirstEventScheduled() const { return GetBool("isFirstEventScheduled"); }
  void SetIsFirstEventScheduled(bool scheduled) { SetBool("isFirstEventScheduled", scheduled); }
  /// The start of the current or the next event; now while none was stored.
  DateTime EventStartTimestamp() const;
  void SetEventStartTimestamp(DateTime start);
  /// The last visit of the menu that saw a started event; now while none was stored.
  DateTime LastAppOpenTimestamp() const;
  void SetLastAppOpenTimestamp(DateTime time);
  bool IsNotificationScheduled() const { return GetBool("isNotificationScheduled"); }
  void SetIsNotificationScheduled(bool scheduled) { SetBool("isNotificationScheduled", scheduled); }
  bool IsFirstTimeVisitingEvent() const { return GetBool("isFirstTimeVisitingEvent", true); }
  void SetIsFirstTimeVisitingEvent(bool first) { SetBool("isFirstTimeVisitingEvent", first); }
  /// Pickups collected in the current event.
  int CollectibleCount() const { return GetInt("collectibleCount"); }
  void SetCollectibleCount(int count) { SetInt("collectibleCount", count); }
  /// Cards granted over all events: the place in each card's category.
  int RewardsClaimed() const { return GetInt("rewardsClaimed"); }
  void SetRewardsClaimed(int count) { SetInt("rewardsClaimed", count); }
  /// Stored times that are not whole numbers become this one, so that a damaged start is read
  /// once, and not taken for now at every visit, which would keep its event from ever ending.
  void ReplaceDamagedTimes(DateTime now);

  bool HasNotificationAuthorization() const;
  void SetHasNotificationAuthorization(bool granted) {
    SetBool("hasNotificationAuthorization", granted);
  }

 protected:
  std::string_view KeyPrefix() const override { return "PickupEvents"; }

 private:
  DateTime GetTime(std::string_view key) const;
  void SetTime(std::string_view key, DateTime time);
};

}  // namespace dorvent::liveops
