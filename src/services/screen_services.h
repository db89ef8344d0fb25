#pragma once

#include <string>

#include "engine/async/callbacks.h"
#include "services/service.h"

namespace dorvent::services {

/// The promotional slot on the menu.
class PromoService : public Service {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// The timed store bundle's part in the menu. Present only while the offer is switched on.
class PromptOfferBadgeService : public Service {
 public:
  virtual void ShowBadge(bool show) = 0;
  /// Its popup, not its full page, is about to open by itself.
  virtual bool IsPopupDue() const = 0;
};

/// The gift of the first knife. Present only while it is switched on.
class FirstKnifeUnlockService : public Service {
 public:
  /// Its screen is about to open on the menu.
  virtual bool IsNeedToShow() const = 0;
};

/// The guard against playing offline. Without one, a level simply starts.
class FlightModeService : public Service {
 public:
  /// Calls `onStart` at once, unless it shows its popup instead.
  virtual void TryStartGame(Action onStart) = 0;
  /// Replaces the earlier pair.
  virtual void RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected) = 0;
  virtual void UnregisterFromInGameDisconnection() = 0;
};

class RemoveAdsService : public Service {
 public:
  /// Whether the popup was shown. The callback, which may be empty, is called when it closes.
  virtual bool TryShow(int level, Action callback) = 0;
};

/// Without one, no video is available.
class AdAvailabilityService : public Service {
 public:
  virtual bool IsRewardedVideoAvailable() const = 0;
};

/// What the analytics report about the end of a level.
class TrackingService : public Service {
 public:
  virtual void SetDeathCause(std::string cause) = 0;
  virtual void SetEndMultiplier(int multiplier) = 0;
};

/// Answers a death in place of the checkpoint restart while the ReviveMakeover switch is on.
class ReviveService : public Service {
 public:
  virtual void OnGameRestartRequest() = 0;
};

}  // namespace dorvent::services
