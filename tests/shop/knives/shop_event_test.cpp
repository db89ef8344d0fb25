/*
 * Raises a shop event and checks who hears it, in what order and when. Listeners made by the
 * fixture write their name to `heard`, with " empty" added when they are raised without an item,
 * so one list shows both the order and the kind of call.
 */
#include "shop/knives/items/shop_event.h"

#include "shop/knives/items/shop_item.h"
#include "support/engine_test.h"

namespace dorvent::shop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopEventTest : public test::EngineTest {
 protected:
  // The callbacks capture `name` by value because they outlive this call.
  ShopEventListener& Listener(ShopEvent& to, std::string name) {
    auto& listener = NewObject(name).Add<ShopEventListener>(to);
    listener.OnRaiseShopItem.Add([this, name] { heard.push_back(name); });
    listener.OnRaiseEmpty.Add([this, name] { heard.push_back(name + " empty"); });
    return listener;
  }

  ShopEvent& event = Shared<ShopEvent>();
  ShopItemPtr item = std::make_shared<ShopItem>();
  std::vector<std::string> heard;
};

TEST_F(ShopEventTest, ReachesListenersNewestFirstThenTheCodeThenTheChain) {
  // Wraps the event in a type of its own, so that Shared gives a second instance and not the
  // fixture's event.
  struct Chained {
    ShopEvent event;
  };
  event.DefaultShopEventTOCall = &Shared<Chained>().event;
  Listener(*event.DefaultShopEventTOCall, "chained");
  // Listener "a" is already registered when it is made. It must still be heard only once.
  event.RegisterListener(Listener(event, "a"));
  Object& silenced = Listener(event, "b").object();
  // "c" is newest and runs first, switching "b" off during the raise, so "b" must be skipped
  // although it was registered when the raise began.
  Listener(event, "c").OnRaiseShopItem.Add([&silenced] { silenced.SetActive(false); });
  event.OnRaiseShopItem.Add([this] { heard.push_back("code"); });

  event.RaiseShopItem(*item);

  EXPECT_THAT(heard, ElementsAre("c", "a", "code", "chained empty"));
}

TEST_F(ShopEventTest, ADelayedResponseKeepsItsItemAndDiesWithItsListener) {
  ShopEventListener& late = Listener(event, "late");
  late.delay = 0.5f;
  late.OnRaiseShopItem.Add([this](ShopItem& kept) { heard.push_back(kept.Name); });
  ShopEventListener& dropped = Listener(event, "dropped");
  dropped.delay = 0.5f;
  item->Name = "axe";

  // Takes the fixture's pointer away. The temporary dies at the end of this statement, so the name
  // read half a second later depends on the event's side having kept the item alive.
  event.RaiseShopItem(*std::exchange(item, nullptr));
  dropped.object().SetActive(false);
  RunSeconds(0.4);
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("late", "axe"));
}

}  // namespace
}  // namespace dorvent::shop
