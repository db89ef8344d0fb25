/*
 * Buys, earns or wins weapons in the shops of two cohorts, then kills the game to check that they
 * were kept. The categories tests read the knife's parts from the scene, because the knife is put
 * together from a blade, a handle and a trail. The roulette tests cover the carousel, opened by
 * winning levels, and the chests, opened with keys.
 */
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "journeys/journey.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/items/shop_assets.h"

namespace dorvent {
namespace {

using testing::ElementsAre;

class OtherShops : public test::Journey {
 protected:
  // Looks the holder up on each call, so it can be used again after a relaunch. The holder must
  // already have a weapon as its first child.
  static Object& Held() { return Require<shop::PlayerWeaponChanger>().weaponHolder->child(0); }

  // Names come in child order, which the tests expect to be blade, handle, trail.
  static std::vector<std::string> HeldParts() {
    std::vector<std::string> names;
    for (const Object* part : Held().children()) {
      names.push_back(part->name());
    }
    return names;
  }
};

TEST_F(OtherShops, PartsAreBoughtOnceAndTheKnifeMadeOfThemOutlivesAKill) {
  constexpr int kBlade = 2000;
  constexpr int kHandle = 1500;
  constexpr int kTrail = 1000;
  // One coin short of all three parts: 4499 - 2000 - 1500 leaves 999, so the trail at 1000 cannot
  // be bought and Trail300 stays on. A second charge for the repeated click on Item101 would show
  // in the balance.
  Launch({.cohort = "categories", .coins = kBlade + kHandle + kTrail - 1});
  Do("click KnifeShopButton; wait 0.3; click Item101; click Item101");
  Do("click Page1; wait 0.1; click Item201; click Page2; wait 0.1; click Item301");
  Do("relaunch kill; until menu");
  EXPECT_EQ(State("coins"), kTrail - 1);
  EXPECT_THAT(HeldParts(),
              ElementsAre("cleaver_blade(Clone)", "dagger_handle(Clone)", "Trail300(Clone)"));

  // With 999 coins left the blade could not be paid for again, so putting it back on shows that it
  // is owned.
  Do("wait 1; click KnifeShopButton; wait 0.3; click Item100; click Item101; play 1");
  EXPECT_EQ(HeldParts().front(), "cleaver_blade(Clone)");
}

TEST_F(OtherShops, TheFreeKnifeIsOnePartOfEachCategory) {
  Launch({.cohort = "categories", .level = 4});
  ClickWhenShown("ContinueToShop");
  Do("wait 1; relaunch kill; until menu; wait 1");
  EXPECT_THAT(HeldParts(),
              ElementsAre("sabre_blade(Clone)", "sabre_handle(Clone)", "Trail304(Clone)"));
}

TEST_F(OtherShops, LongACarouselWeaponIsEarnedByWinningAndKept) {
  // Opens the carousel and drags left at a constant height. The same gesture is used before and
  // after the wins, so it reaches the same weapon.
  const std::string openAndDrag =
      "wait 1; click CarouselButton; wait 0.2; press 0.7 0.6; move 0.55 0.6; move 0.4 0.6; "
      "release; wait 0.5";
  Launch({.cohort = "roulette", .level = 6});
  Do(openAndDrag);
  EXPECT_FALSE(SeesButton("SelectWeapon"));

  Do("play 5; relaunch kill; play 5");
  Do(openAndDrag);
  Do("click SelectWeapon; relaunch kill; until menu");
  EXPECT_EQ(Held().name(), "sickle(Clone)");
  EXPECT_EQ(Values().selectedWeapon.Value, 1);
}

TEST_F(OtherShops, ThreeKeysOpenTwoChestsOfCoinsAndOneWithAKnifeThatIsKept) {
  Launch({.cohort = "roulette", .level = 6});
  Values().currencyKeys.SetMyValue(3);
  // The repeated click on Chest0 must use one key only: 3 becomes 2, then Chest1 leaves 1 and
  // Chest2 leaves none for Chest3.
  Do("click ChestsButton; wait 0.2; click Chest0; click Chest0");
  EXPECT_EQ(Values().currencyKeys.Value, 2);
  Do("click Chest1");
  const int coins = State("coins");
  EXPECT_GE(coins, 500);

  Do("click Chest2; click Chest3; relaunch kill; until menu");
  // The third chest holds the knife, so it adds no coins, and Chest3 without a key adds none
  // either.
  EXPECT_EQ(State("coins"), coins);
  EXPECT_EQ(Values().currencyKeys.Value, 0);
  // A single matcher also fixes the count: exactly one item is unlocked, numbered 12 or higher.
  EXPECT_THAT(Shared<shop::ShopAssets>().unlockedItems.UnlockedItems(),
              ElementsAre(testing::Ge(12)));
}

}  // namespace
}  // namespace dorvent
