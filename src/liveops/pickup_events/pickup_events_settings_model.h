#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/collectibles/collectible_types.h"
#include "engine/ui/sprite.h"
#include "liveops/cards/card_model.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

class RewardCatalogue;

/// One theme of the event: the pickup that each level carries, and how the event is named.
struct EventModel {
  core::CollectibleTypes type = core::CollectibleTypes::Sun;
  /// A language key: the title on the event's bar.
  std::string eventName;
  ui::Sprite icon;
  /// A language key: what the reminder of the event says.
  std::string notificationBody;

  core::CollectibleTypes Type() const { return type; }
  const std::string& EventName() const { return eventName; }
  const ui::Sprite& Icon() const { return icon; }
  const std::string& NotificationBody() const { return notificationBody; }
};

/// The designer's settings of the pickup events (assets/pickup_events.json). Themes, cards and
/// required counts are each taken in turn by the number of the event.
class PickupEventsSettingsModel {
 public:
  static constexpr std::string_view kFile = "pickup_events.json";

  /// Throws DataError, naming the file and the field, for settings that could not run an event:
  /// an empty list of themes in either look, an empty card schedule or list of counts, a count
  /// below 1, or an event that lasts no time.
  static PickupEventsSettingsModel Read(const Json& file, const RewardCatalogue& catalogue);

  /// Of the look that is on now.
  const std::vector<EventModel>& Events() const;
  const std::vector<CardModel>& CardSchedule() const { return cardSchedule; }
  const std::vector<int>& CollectiblesRequired() const { return collectiblesRequired; }
  float ShowHideDuration() const { return showHideDuration; }
  float ProgressDuration() const { return progressDuration; }
  float HideDelay() const { return hideDelay; }
  float EventDurationHours() const { return eventDurationHours; }
  float EventDelayHours() const { return eventDelayHours; }
  const std::string& NotificationTitle() const { return notificationTitle; }
  float MovePickupToBarDuration() const { return movePickupToBarDuration; }
  float PickupScale() const { return pickupScale; }
  float PickupScaleUpDuration() const { return pickupScaleUpDuration; }
  /// The hours in whole seconds, halves to the even neighbour.
  int EventDurationSeconds() const;

  std::vector<EventModel> events;
  std::vector<EventModel> UIMakeoverEvents;
  std::vector<CardModel> cardSchedule;
  std::vector<int> collectiblesRequired;
  float eventDurationHours = 24;
  float eventDelayHours = 23;
  float showHideDuration = 0.2f;
  float progressDuration = 0.3f;
  float hideDelay = 0.2f;
  float pickupScaleUpDuration = 0.5f;
  float movePickupToBarDuration = 0.2f;
  /// 0 hides the icon that flies to the bar: the file must give it.
  float pickupScale = 0;
  std::string notificationTitle;
};

/// The settings of the run, read on first use.
struct PickupEventsSettingsAsset {
  PickupEventsSettingsAsset();

  PickupEventsSettingsModel settings;
};

}  // namespace dorvent::liveops
