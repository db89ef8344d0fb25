/*
 * Runs the knife shop against saved values and remote settings, and checks which knives it lists,
 * owns, prices and puts in the player's hand. A test writes the stores and settings first and then
 * calls Start, because the shop takes them in as it starts. Calling Start again rebuilds the shop
 * over the same shared state, which shows what survives a reload and what follows a changed
 * setting. The last test does the same for the shop of knife parts.
 */
#include "shop/knives/shop_data.h"

#include "core/config/remote_configuration.h"
#include "engine/data/json.h"
#include "gameplay/game_scene.h"
#include "shop/categories/shop_data_categories.h"
#include "shop/knives/build_knife_shop.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/views/page_item_handler.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::shop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// `remote` and `assets` refer to shared objects that Start doesn't replace, so whatever a test or
// an earlier shop wrote there carries over to the next Start.
class ShopDataTest : public test::EngineTest {
 protected:
  ShopDataTest() { Values().useShop.Value = true; }

  /// Replaces the shop as a reload would.
  void Start() {
    // The old shop and knife go at once, not at the end of a frame, so that Find below can only
    // meet the new shop. On the first call both handles are empty and nothing is destroyed.
    if (shop) shop->object().DestroyNow();
    if (holder) holder->parent()->DestroyNow();
    Assemble([this] {
      GameScene scene;
      scene.managers.child(0).DestroyNow();
      scene.knife = NewObject("Knife");
      holder = scene.knife->AddChild("WeaponHolder");
      BuildKnifeShop(scene);
    });
    shop = Find<ShopData>();
    RunSeconds(0.6);
  }

  // Gives the ids that the knives were authored with, in the order shown. A page that doesn't
  // exist makes at() throw, which fails the test.
  std::vector<int> AuthoredIds(std::size_t page) const {
    std::vector<int> ids;
    for (const ShopItemPtr& item : shop->Pages().at(page).myItems) {
      ids.push_back(item->initialAssignedId);
    }
    return ids;
  }

  // Runs a frame before it counts, and names the model only if it is the holder's sole child. Each
  // check of a name therefore also catches an empty holder or an old model left beside the new
  // one.
  std::string Held() {
    RunFrames();
    return holder->childCount() == 1 ? holder->child(0).name() : "not one model";
  }

  core::RemoteConfiguration& remote = Shared<core::RemoteConfiguration>();
  ShopAssets& assets = Shared<ShopAssets>();
  Handle<ShopData> shop;
  Handle<Object> holder;
};

TEST_F(ShopDataTest, StoresMergeWhatTheyLoadAndRefuseDamage) {
  assets.unlockedItems.SetMyData({"UnlockedItems", R"({"knives":[5]})"});
  Values().unlockedItems.SetMyData({"UnlockedItems", R"({"knives":[0,5,12]})"});
  // The 7 comes before the bad entry, yet is missing from the result below: a damaged list is
  // refused whole, not read up to the damage.
  EXPECT_THROW(assets.unlockedItems.SetMyData({"UnlockedItems", R"({"knives":[7,"x"]})"}),
               DataError);
  EXPECT_THROW(assets.unlockedItems.SetMyData({"UnlockedItems", R"([7,"x"])"}), DataError);
  Values().unlockedCategoryItems.SetMyData({"UnlockedItems", "[103]"});
  Shared<PartCatalogue>().unlockedCategoryItems.SetMyData({"UnlockedItems", "[203,103]"});

  // `assets` and Values() reach the same store. Loading [0,5,12] over [5] keeps what was there in
  // its place and appends only the new ids, giving [5,0,12].
  EXPECT_EQ(Values().unlockedItems.GetMyData().jsondata, R"({"knives":[5,0,12]})");
  EXPECT_EQ(Values().goldItems.GetMyData().jsondata, R"({"knives":[]})");
  EXPECT_EQ(Values().unlockedCategoryItems.GetMyData().jsondata, "[103,203]");
}

TEST_F(ShopDataTest, ASaveOfPositionsLoadsToTheKnivesOfTheCohortThatWroteItAndKeepsThemAfter) {
  // As today's builds save them: the wheel's knives and the progression page are shown, so
  // positions 18, 22 and 23 are knives 19, 24 and 25.
  remote.S6Config.IsUIMakeoverEnabled = true;
  Values().useCutPercentageProgression.Value = true;
  Values().unlockedItems.SetMyData({"UnlockedItems", "[18,22,40]"});
  Values().goldItems.SetMyData({"GoldItems", "[18]"});
  Values().selectedKnife.Value = 22;
  Values().currentlyUnlockedKnife.Value = 23;
  // Positions can't be turned into ids until the shop's pages are known, so until Start the store
  // gives back the text it was given.
  EXPECT_EQ(Values().unlockedItems.GetMyData().jsondata, "[18,22,40]") << "unplaced";
  const test::WarningLog warnings;
  Start();
  EXPECT_THAT(assets.unlockedItems.UnlockedItems(), ElementsAre(19, 24));
  EXPECT_THAT(assets.goldItems.GoldItems(), ElementsAre(19));
  EXPECT_EQ(Values().selectedKnife.Value, 24);
  EXPECT_EQ(Values().currentlyUnlockedKnife.Value, 25);
  EXPECT_EQ(Held(), "bone(Clone)");
  // No knife stands at position 40, so it is dropped with one warning while the others load.
  EXPECT_THAT(warnings.lines, ElementsAre(testing::HasSubstr("position 40")));
  // The object form marks the numbers as ids. Without it the next Start would take 19 for a
  // position and shift it again.
  EXPECT_EQ(Values().unlockedItems.GetMyData().jsondata, R"({"knives":[19,24]})");
  EXPECT_EQ(Values().goldItems.GetMyData().jsondata, R"({"knives":[19]})");

  // Whatever the configuration, they stay owned and selected where the shop shows them.
  remote.S6Config.IsUIMakeoverEnabled = false;
  Values().useCutPercentageProgression.Value = false;
  Start();
  EXPECT_TRUE(shop->IsUnlocked(19) && shop->IsUnlocked(24));
  // Knife 18 leaves with the settings that showed it, but 19 stays because it is owned. On the
  // next page 24 stays for the same reason, while 25, which was only the current progress, goes.
  EXPECT_THAT(AuthoredIds(1), ElementsAre(12, 13, 14, 15, 16, 17, 19));
  EXPECT_THAT(AuthoredIds(2), ElementsAre(24));
  EXPECT_EQ(Held(), "bone(Clone)");
  EXPECT_EQ(Values().selectedKnife.Value, 24);
}

// Older saves hold positions among these, so a change to any of them hands their players the wrong
// knives.
TEST_F(ShopDataTest, ExtraKnivesJoinAndLeaveTheRewardPageAndLaterIdsFollow) {
  remote.QuorrinConfig.IsDailyRewardsEnabled = true;
  remote.S6Config.IsUIMakeoverEnabled = true;
  remote.S7Config.IsIAPPromptOfferEnabled = true;
  Values().useCutPercentageProgression.Value = true;
  Start();
  // The second Start must not add the extra knives to the shared pages again.
  Start();
  EXPECT_THAT(AuthoredIds(0), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_THAT(AuthoredIds(1), ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23));
  EXPECT_THAT(AuthoredIds(2), ElementsAre(24, 25, 26));

  remote.QuorrinConfig.IsDailyRewardsEnabled = false;
  Values().useCutPercentageProgression.Value = false;
  Start();
  EXPECT_EQ(shop->Pages().size(), 2u);
  // Only knife 18 leaves the second page. Ids don't close up over the gap, so 23 still finds knife
  // 23 and remains the highest.
  EXPECT_EQ(shop->GetItemByInitialId(18), nullptr);
  EXPECT_EQ(shop->GetItemById(23)->initialAssignedId, 23);
  EXPECT_EQ(shop->GetMaxItemID(), 23);
}

TEST_F(ShopDataTest, ThePriceTableCoversOnlyItsOwnLength) {
  const auto prices = [this] {
    Start();
    return std::vector{shop->GetItemById(1)->Price, shop->GetItemById(2)->Price};
  };
  const std::vector<int> authored = prices();
  // The table is indexed by knife id: knife 1 costs 11, and knife 2 lies past its end and keeps
  // its authored price. Neither table counts until its own switch is on.
  remote.EconomyConfig.KnivesPrices = {0, 11};
  remote.EconomyBalanceEconomyConfig.KnivesPrices.assign(100, 22);
  EXPECT_EQ(prices(), authored);
  remote.EconomyConfig.NewEconomy = true;
  EXPECT_THAT(prices(), ElementsAre(11, authored[1]));
  // NewEconomy is still on here, so this also shows that the balance table wins over the other.
  remote.S6Config.IsEconomyBalanceEnabled = true;
  EXPECT_THAT(prices(), ElementsAre(22, 22));
}

TEST_F(ShopDataTest, UnknownIdsAndASelectionThatIsNotOwnedDoNoHarm) {
  assets.unlockedItems.SetMyData({"UnlockedItems", R"({"knives":[99,-1,2]})"});
  Values().selectedKnife.Value = 99;
  Values().currentlyUnlockedKnife.Value = 99;
  Start();
  // None of these ids belongs to a knife. The calls must neither throw nor store anything, as the
  // unchanged list below confirms.
  shop->UnlockThisItem(99);
  shop->UnlockOnboardingKnife(98);
  shop->ProgressionUnlock();

  EXPECT_EQ(Values().selectedKnife.Value, 0);
  EXPECT_EQ(Held(), "chef(Clone)");
  EXPECT_TRUE(shop->IsUnlocked(0) && shop->IsUnlocked(2));
  EXPECT_FALSE(shop->IsUnlocked(1) || shop->IsUnlocked(99));
  // Unknown ids are ignored but not erased from the store. Knife 0 counts as unlocked without
  // being listed there.
  EXPECT_THAT(assets.unlockedItems.UnlockedItems(), ElementsAre(99, -1, 2));

  // Knife 1 exists but isn't owned, so it is turned down just like the unknown 99.
  Values().selectedKnife.Value = 1;
  Start();
  EXPECT_EQ(Values().selectedKnife.Value, 0);
  EXPECT_EQ(Held(), "chef(Clone)");
}

TEST_F(ShopDataTest, AProgressionKnifeIsStoredAndEquippedWhileTheScreenStaysUnbuilt) {
  Values().useCutPercentageProgression.Value = true;
  Start();
  shop->ProgressionUnlock();

  EXPECT_THAT(assets.unlockedItems.UnlockedItems(), ElementsAre(24));
  EXPECT_EQ(Held(), "bone(Clone)");
  // Inactive objects are included, so no tile was even built. Unlocking and equipping must not
  // rely on the tiles.
  EXPECT_THAT(FindAll<PageItemHandler>(Inactive::Include), IsEmpty());
  Start();
  EXPECT_EQ(Held(), "bone(Clone)");
}

TEST_F(ShopDataTest, TheChangerCyclesForDebuggingAndFallsBackWhileTheShopIsOff) {
  assets.unlockedItems.SetMyData({"UnlockedItems", R"({"knives":[4]})"});
  Values().selectedKnife.Value = 4;
  Start();
  auto& changer = Require<PlayerWeaponChanger>();
  // Two weapons make the cycle short enough to wrap: chef, cleaver, then chef again.
  changer.weapons.resize(2);
  for (const char* model : {"chef(Clone)", "cleaver(Clone)", "chef(Clone)"}) {
    changer.ChangeWeapon();
    changer.CheckBonusLevel();
    EXPECT_EQ(Held(), model);
  }
  // Cycling doesn't touch the selection, so this brings back the selected knife 4, not the model
  // last cycled to.
  changer.ReinstantiateSameWeapon();
  EXPECT_EQ(Held(), "axe(Clone)");
  Values().useShop.Value = false;
  changer.SetPlayerWeapon();
  EXPECT_EQ(Held(), "chef(Clone)");
}

TEST_F(ShopDataTest, APartOfferedInTwoCategoriesIsGrantedInBothAndStoredOnce) {
  remote.RemoteSettings.useShopCategories = true;
  auto& pages = Shared<PartCatalogue>().pages;
  const ShopItemPtr blade = pages.at(0).myItems.at(3);
  // A copy, not the same pointer, so that each category has its own `unlocked` flag under the
  // shared id 103. The grant has to find both by id.
  pages.at(1).myItems.push_back(std::make_shared<ShopItem>(*blade));
  const auto owners = [](const ShopDataCategories& shop) {
    return std::vector{shop.GetItemById(0, 103)->unlocked, shop.GetItemById(1, 103)->unlocked};
  };

  Start();
  auto categories = Find<ShopDataCategories>();
  EXPECT_THAT(owners(*categories), ElementsAre(false, false));
  categories->UnlockOnboardingKnife(103);
  EXPECT_THAT(owners(*categories), ElementsAre(true, true));
  // The grant also selects the part in both categories that offer it, while the third keeps 300.
  EXPECT_THAT(categories->SelectedIds(), ElementsAre(103, 103, 300));
  EXPECT_THAT(Shared<PartCatalogue>().unlockedCategoryItems.UnlockedItems(), ElementsAre(103));

  // Start replaces only the knife shop and the holder, so the category shop has to be taken down
  // here for the next one to be built from the store.
  categories->object().DestroyNow();
  Start();
  EXPECT_THAT(owners(*Find<ShopDataCategories>()), ElementsAre(true, true));
}

}  // namespace
}  // namespace dorvent::shop
