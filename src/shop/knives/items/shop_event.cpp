/*
 * Delivers a raise synchronously to listeners, then to code callbacks, then along the chain, where
 * the item is not passed on. Listeners join and leave the list as they are enabled and disabled,
 * and each may put off its own responses.
 */
#include "shop/knives/items/shop_event.h"

#include <algorithm>

#include "shop/knives/items/shop_item.h"

namespace dorvent::shop {

void ShopEvent::RaiseShopItem(ShopItem& item) {
  TellListeners([&item](ShopEventListener& listener) { listener.RaiseShopItem(item); });
  OnRaiseShopItem.Invoke(item);
  if (DefaultShopEventTOCall) DefaultShopEventTOCall->RaiseEmpty();
}

void ShopEvent::RaiseEmpty() {
  TellListeners(&ShopEventListener::RaiseEmpty);
  OnRaiseEmpty.Invoke();
  if (DefaultShopEventTOCall) DefaultShopEventTOCall->RaiseEmpty();
}

void ShopEvent::RegisterListener(ShopEventListener& listener) {
  // A second registration is ignored, so no listener hears one raise twice.
  if (!IsRegistered(&listener)) listeners.emplace_back(listener);
}

void ShopEvent::UnregisterListener(ShopEventListener& listener) {
  // Entries whose listener is gone are swept out along with the one asked for.
  std::erase_if(listeners, [&](const auto& entry) { return !entry || entry == &listener; });
}

bool ShopEvent::IsRegistered(const ShopEventListener* listener) const {
  return listener && std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

void ShopEvent::TellListeners(const std::function<void(ShopEventListener&)>& deliver) {
  // A copy, since a response may enable or disable listeners.
  const std::vector newestFirst(listeners.rbegin(), listeners.rend());
  for (const auto& listener : newestFirst) {
    // Checked against the live list: a listener that an earlier response disabled is skipped, and
    // one enabled meanwhile waits for the next raise.
    if (IsRegistered(listener.get())) deliver(*listener);
  }
}

void ShopEventListener::RaiseShopItem(ShopItem& item) {
  // The shared pointer keeps the item alive through a delay.
  Respond([this, kept = item.shared_from_this()] { OnRaiseShopItem.Invoke(*kept); });
}

void ShopEventListener::RaiseEmpty() {
  Respond([this] { OnRaiseEmpty.Invoke(); });
}

void ShopEventListener::Respond(Action responses) {
  if (delay > 0) {
    StartRoutine(Delay(std::move(responses)));
  } else {
    responses();
  }
}

Routine ShopEventListener::Delay(Action responses) {
  co_await Seconds(delay);
  responses();
}

}  // namespace dorvent::shop
