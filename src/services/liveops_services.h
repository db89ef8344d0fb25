#pragma once

#include "engine/async/promise.h"
#include "services/service.h"

namespace dorvent::services {

/// Whether it is switched on at all is core::IsCommunityEventsActive.
class CommunityEventsService : public Service {
 public:
  virtual bool IsPlayerJoinedEvent() const = 0;
  /// Switched on, and the player has reached its first level.
  virtual bool FeatureCanEnable() const = 0;
  /// Counts only once the player has joined. Temporary progress is banked when the level is won.
  virtual void Progress(int progress, bool isTemporary) = 0;
  /// Shows or hides the menu's badge with its countdown.
  virtual void ActivateBadge(bool active) = 0;
};

class DailyRewardsService : public Service {
 public:
  /// Whether the feature runs in this scene.
  virtual void SetFeatureEnabled(bool isEnabled) = 0;
  /// Counts an opening of the menu; with true it also shows the feature there.
  virtual void OnEnterMainMenu(bool isDailyRewardsEnabled) = 0;
  virtual void OnExitMainMenu() = 0;
};

class PickupEventsService : public Service {
 public:
  /// Whether the feature runs in this scene.
  virtual void SetFeatureEnabled(bool isEnabled) = 0;
  virtual Promise OnEnterMainMenu(Action callback) = 0;
  /// The callback, which may be empty, is only called if there was a widget to hide.
  virtual Promise OnExitMainMenu(Action callback) = 0;
  virtual Promise RequestNotificationAccess() = 0;
  /// The event's card picker is on screen.
  virtual bool IsChooseRewardScreenShowing() const = 0;
};

/// The pickup event's widget on the menu, which the level's mission makes room for.
class PickupEventsMainMenuScreenService : public Service {
 public:
  virtual void On_SingularMissionActivated() = 0;
};

class GiftboxService : public Service {
 public:
  /// Whether the feature runs in this scene.
  virtual void SetFeatureEnabled(bool isEnabled) = 0;
  /// A gift collected in the level waits to be opened.
  virtual bool HasPendingGift() const = 0;
  /// Resolved when the gift's screens have closed; at once if there is no gift.
  virtual Promise TryOpenGift(int levelIndex) = 0;
};

}  // namespace dorvent::services
