/*
 * Puts a PlayerWeaponChanger on the knife and builds one of two shops, by parts or of whole
 * knives, as the remote settings say. Both share the same wiring: an unlocked or selected item is
 * equipped, the shop's view is refreshed and a save is requested. They differ in their preview,
 * which KnifePreview refreshes for whole knives and the weapon changer feeds for composites.
 */
#include "shop/knives/build_knife_shop.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "shop/categories/shop_data_categories.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/items/knife_catalogue.h"
#include "shop/knives/shop_data.h"
#include "shop/knives/views/knife_preview.h"
#include "shop/knives/views/shop_screen.h"

namespace dorvent::shop {
namespace {

PlayerWeaponChanger& AddWeaponChanger(Object& knife) {
  auto& changer = knife.Add<PlayerWeaponChanger>();
  changer.weaponHolder = knife.FindDescendant("WeaponHolder");
  changer.weapons = Shared<KnifeCatalogue>().models();
  // The first model doubles as the default knife, so the catalogue must have at least one.
  changer.defaultKnife = changer.weapons.front();
  core::Listen(Events().OnBonusWorldReady, changer, &PlayerWeaponChanger::CheckBonusLevel);
  return changer;
}

void AssignPages(ShopData& shop) {
  KnifeCatalogue& catalogue = Shared<KnifeCatalogue>();
  // The pages are pointed to, not copied, so the sets share them: the rewards page serves four of
  // the five, and the progression page all of them.
  const auto pages = [&catalogue](const std::string& basic, const std::string& rewards) {
    return PageSetupModel{&catalogue.Page(basic), &catalogue.Page(rewards),
                          &catalogue.Page("progression")};
  };
  shop.defaultKnives = pages("basic", "rewards");
  shop.rewardKnivesDefault = pages("basic", "rewards");
  shop.rewardKnivesImproved = pages("basic", "improvedRewards");
  shop.alternativeKnives1 = pages("frost", "rewards");
  shop.alternativeKnives2 = pages("candy", "rewards");
  shop.DailyRewardKnives = &catalogue.Page("daily");
  shop.WheelOfFortuneKnives = &catalogue.Page("wheel");
  shop.IAPPromptOfferKnife = &catalogue.Page("offer");
}

/// These listen outside the shop's screen, since knives are also granted while it is closed.
void ListenToItems(KnifeShop& shop, PlayerWeaponChanger& changer,
                   const std::function<void(ShopItem&)>& onChosen) {
  ShopAssets& assets = Shared<ShopAssets>();
  auto& unlocked = shop.object().Add<ShopEventListener>(assets.onItemUnlocked);
  auto& selected = shop.object().Add<ShopEventListener>(assets.onItemSelected);
  // Only an unlock is stored. The responses in the loop below are common to both events, since a
  // selected item is already the player's.
  unlocked.OnRaiseShopItem.Add(shop, [&shop](ShopItem& item) { shop.store().AddToUnlcked(item); });
  for (ShopEventListener* listener : {&unlocked, &selected}) {
    auto& responses = listener->OnRaiseShopItem;
    responses.Add(changer, [&changer](ShopItem& item) { changer.OnShopItemUnlocked(&item); });
    responses.Add(shop, onChosen);
    // Added last, after the responses that change what there is to save.
    responses.Add(shop, [] { Events().OnTriggerSave.RaiseEmpty(); });
  }
}

void AddPreview(const ShopScreen& screen) {
  auto& preview = screen.root->Add<KnifePreview>();
  preview.view = screen.preview;
  preview.caption = screen.caption;
  // Whole knives only. In the shop of categories, PlayerWeaponChanger passes each new composite to
  // ShowInPreview instead.
  core::Listen(*screen.root, Events().OnShopRefresh)
      .OnRaiseInt.Add(preview, &KnifePreview::Refresh);
}

void BuildCategoryShop(GameScene& scene, PlayerWeaponChanger& changer) {
  auto& shop = scene.AddManager<ShopDataCategories>("ShopDataCategories");
  // The selection is written before the item is announced, so the tiles are refreshed from here.
  ListenToItems(shop, changer, [](ShopItem& item) { Events().OnShopRefresh.RaiseInt(item.ID); });
  const ShopScreen screen = BuildShopScreen(scene, shop);
  // ShowInPreview fades within this view, so it is set as soon as the screen exists.
  shop.previewUIObject3D = screen.preview;
}

}  // namespace

void BuildKnifeShop(GameScene& scene) {
  // Made before the choice of shop, because the listeners of either one equip through it.
  PlayerWeaponChanger& changer = AddWeaponChanger(*scene.knife);
  if (Remote().RemoteSettings.useShopCategories) return BuildCategoryShop(scene, changer);

  auto& shop = scene.AddManager<ShopData>("ShopData");
  AssignPages(shop);
  ListenToItems(shop, changer, [&shop](ShopItem&) { shop.OnSelectedItemChanged(); });
  AddPreview(BuildShopScreen(scene, shop));
}

}  // namespace dorvent::shop
