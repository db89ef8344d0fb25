/*
 * Adds a side page where weapons earned by winning levels can be viewed and put to use. Wins feed
 * Arsenal::AddProgress through a listener that doesn't depend on the page being open. On the page,
 * SlideItemsHandler moves the strip and writes the middle card's index into inShopSelectedItem,
 * ShopItemsHandler shows that weapon, and its button copies the index into selectedWeapon. The
 * listener on selectedWeapon then has ShopData grant the knife, and hides the page.
 */
#include "shop/carousel/build_carousel.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/ui/kit.h"
#include "shop/carousel/shop_items_handler.h"
#include "shop/carousel/slide_items_handler.h"
#include "shop/knives/shop_data.h"
#include "shop/knives/views/side_page.h"

namespace dorvent::shop {
namespace {

void FillCard(Object& card, const WeaponSettings& weapon) {
  const Color face = weapon.unlocked ? ui::kCream : ui::kMist;
  const auto box = ui::Box(card, "Face", face, 48).Centered({380, 420}).Outlined(10);
  const auto icon =
      ui::Picture(box, "Icon", weapon.weaponImg, 310).At({0, weapon.unlocked ? 0 : 36});
  if (weapon.unlocked) return;

  icon.Silhouette();
  // A locked weapon at 30 of 100 gets a share of 0.3 and the label "30 %".
  const float share = Clamp01(weapon.unlockProgression / WeaponSettings::kComplete);
  ui::Bar(box, "Progress")
      .Sized({320, 56})
      .At(ui::kBottom, {0, 56})
      .Value(share)
      .label->SetText(fmt::format("{} %", RoundToInt(share * 100)));
}

void FillPage(Object& page) {
  Arsenal& arsenal = Shared<Arsenal>();
  ShopData& shop = Require<ShopData>();
  for (WeaponSettings& weapon : arsenal.weapons) {
    const ShopItemPtr knife = shop.GetItemByInitialId(weapon.knifeId);
    if (knife) weapon.weaponImg = knife->MyIconSprite();
  }
  const int last = static_cast<int>(arsenal.weapons.size()) - 1;
  // A stored index past the end, say 5 with three weapons, becomes 2. The strip's start below and
  // SelectWeapon both rely on an index that exists.
  arsenal.inShopSelectedItem.Value = std::clamp(Values().selectedWeapon.Value, 0, last);

  ui::Rays(page, 1300).At({0, 380});
  auto& slide = ui::Node(page, "Carousel").Centered({}).At({0, -200}).Add<SlideItemsHandler>();
  const auto strip = ui::Node(slide.object(), "Strip").Centered({});
  slide.itemsHolder = strip;
  slide.sensitivity = 1.3f;

  auto& items = strip.Add<ShopItemsHandler>();
  items.xDistanceOfElements = 430;
  // Card k sits at k * 430 on the strip, so with card 2 selected the strip starts at -860, which
  // brings that card to the middle.
  strip.At({-items.xDistanceOfElements * static_cast<float>(arsenal.inShopSelectedItem.Value), 0});
  // ShopItemsHandler::OnEnable uses this builder, the big picture and the button without checking
  // them, so all three must be set before it runs.
  items.weaponDisplayImg = FillCard;
  items.bigWeaponSpriteHolder = ui::Picture(page, "Weapon", {}, 620).At({0, 380});
  ui::Label(page, "Hint", Localized("shop.earn"), 44).At({0, -480});
  items.selectButton = ui::TextButton(page, "SelectWeapon", Localized("shop.use"), ui::kGreen)
                           .At({0, -640})
                           .OnClick(items, &ShopItemsHandler::SelectWeapon);

  Values().selectedWeapon.MyValueChanged.Add(page, [&page, &shop, &arsenal](int index) {
    // The weapon stores an authored ID, while the shop grants by run-time ID, hence the lookup.
    const ShopItemPtr knife = shop.GetItemByInitialId(arsenal.weapons.at(index).knifeId);
    if (knife) shop.UnlockOnboardingKnife(knife->ID);
    core::RequestSound("unlock");
    page.SetActive(false);
  });
}

}  // namespace

void BuildCarousel(GameScene& scene) {
  // FillPage requires ShopData, so without it there is no page and no progress either.
  if (!Remote().RemoteSettings.useCoins || !Find<ShopData>()) return;
  AddSidePage(scene, "Carousel", "🏆", Localized("shop.carousel"), FillPage);
  core::Listen(scene.managers, Events().OnGameSuccess).OnRaiseEmpty.Add([] {
    // Progress is added before the save is requested, so that the save can include this win.
    Shared<Arsenal>().AddProgress();
    Events().OnTriggerSave.RaiseEmpty();
  });
}

}  // namespace dorvent::shop
