#pragma once

#include "engine/async/promise.h"
#include "engine/ui/sprite.h"
#include "services/service.h"

namespace dorvent::services {

/// On the player's knife.
class WeaponService : public Service {
 public:
  /// Puts the selected knife's model, with its blade, under the weapon holder.
  virtual void SetPlayerWeapon() = 0;
};

/// The knife shop of the current look, with or without categories.
class KnifeShopService : public Service {
 public:
  /// Grants the knife with that run-time ID, for nothing.
  virtual void UnlockOnboardingKnife(int id) = 0;
  /// Grants and selects what the cut-percentage progression has filled up.
  virtual void ProgressionUnlock() = 0;
  /// Empty if no item has that ID.
  virtual ui::Sprite IconOfItem(int id) const = 0;
  virtual int GetMaxItemID() const = 0;
};

class TrailShopService : public Service {
 public:
  /// Whether the shop runs in this scene.
  virtual void SetFeatureEnabled(bool isEnabled) = 0;
  virtual void OnEnterMainMenu() = 0;
  virtual void OnExitMainMenu() = 0;
  virtual void OpenShop() = 0;
  /// Grants the trail for nothing, and puts it on.
  virtual void RewardItemWithId(int id) = 0;
  /// Brings the tiles and the tab's dot up to date with the balance.
  virtual void CheckBuyables() = 0;
};

/// The timed store bundle.
class PromptOfferService : public Service {
 public:
  /// It is offered as a full page after a win.
  virtual bool IsFullPageActive() const = 0;
  /// Calls back at once if no page is due after that level, else when the page has closed.
  virtual void TryShowOfferEndScreen(int level, Action noCallback) = 0;
};

/// Coins that fly to the counter. They are only a picture: the balance is left to the caller.
class CoinFlightService : public Service {
 public:
  /// `start` is a point of the interface's world if `convertStartPos`, else a screen point.
  /// Resolved when the last coin has landed.
  virtual Promise Play(int amount, Vec3 start, bool convertStartPos) = 0;
};

}  // namespace dorvent::services
