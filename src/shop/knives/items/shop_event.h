#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::shop {

class ShopEventListener;
class ShopItem;

/// A channel that carries a shop item and outlives every scene. A raise reaches, in this order: the
/// enabled listeners, last registered first; the code callback; the chained event.
class ShopEvent final {
 public:
  ShopEvent() = default;
  ShopEvent(const ShopEvent&) = delete;
  ShopEvent& operator=(const ShopEvent&) = delete;

  void RaiseShopItem(ShopItem& item);
  void RaiseEmpty();

  void RegisterListener(ShopEventListener& listener);
  void UnregisterListener(ShopEventListener& listener);

  Callbacks<ShopItem&> OnRaiseShopItem;
  Callbacks<> OnRaiseEmpty;
  /// Raised, always empty, after this one. Chains must not form a cycle.
  ShopEvent* DefaultShopEventTOCall = nullptr;

 private:
  bool IsRegistered(const ShopEventListener* listener) const;
  void TellListeners(const std::function<void(ShopEventListener&)>& deliver);

  std::vector<Handle<ShopEventListener>> listeners;
};

/// Forwards one shop event to the responses bound to it, for as long as it is enabled.
///
///     object.Add<ShopEventListener>(assets.onItemUnlocked).OnRaiseShopItem.Add(popup,
///     &Popup::Open);
class ShopEventListener final : public Component {
 public:
  explicit ShopEventListener(ShopEvent& event) : Event(event) {}

  void RaiseShopItem(ShopItem& item);
  void RaiseEmpty();

  /// Seconds of game time. A response that is still waiting is dropped if the object is
  /// deactivated.
  float delay = 0;
  Callbacks<ShopItem&> OnRaiseShopItem;
  Callbacks<> OnRaiseEmpty;

 private:
  void OnEnable() override { Event.RegisterListener(*this); }
  void OnDisable() override { Event.UnregisterListener(*this); }

  void Respond(Action responses);
  Routine Delay(Action responses);

  ShopEvent& Event;
};

}  // namespace dorvent::shop
