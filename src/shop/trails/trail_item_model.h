#pragma once

#include <memory>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/ui/sprite.h"

namespace dorvent::shop {

class TrailItemModel;
using TrailItemPtr = std::shared_ptr<TrailItemModel>;
using TrailItems = std::vector<TrailItemPtr>;

/// A trail as the shop lists it.
class TrailItemModel final {
 public:
  bool IsLocked() const { return isLocked; }
  /// It is the one on the knife.
  bool IsActive() const { return isActive; }
  bool IsPurchasable() const { return isPurchasable; }
  /// It is not sold, but given away by the daily rewards, which are on.
  bool IsDailyReward() const;

  // Each of these raises Change, even if nothing has.
  void SetLocked(bool locked);
  void SetActive(bool active);
  /// By the balance. The classic look also counts a trail that is owned already.
  void RefreshPurchasable();

  /// With all flags off, and no subscribers.
  TrailItemPtr Clone() const;

  Callbacks<> Change;
  int id = 0;    ///< Saves hold it.
  int cost = 0;  ///< Negative if it is not sold.
  ui::Sprite icon;

 private:
  bool isLocked = false;
  bool isActive = false;
  bool isPurchasable = false;
};

/// The first with that ID, or null.
TrailItemPtr FindTrail(const TrailItems& items, int id);

}  // namespace dorvent::shop
