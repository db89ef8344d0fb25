/*
 * Runs the knife shop in which a knife is assembled from one selected item per category. Creation
 * clones the catalogue's pages and restores prices, unlocked items and selections; the page views
 * follow after a delay, or earlier if PopulateShop is called. Selections live in values that the
 * pages point to, and changes to them reach the player's knife through RequestEquip.
 */
#include "shop/categories/shop_data_categories.h"

#include <algorithm>

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/model_view.h"
#include "engine/ui/tweens.h"
#include "shop/knives/items/knife_catalogue.h"

namespace dorvent::shop {

void ShopDataCategories::OnCreate() {
  for (const PageScriptableObject& page : catalogue_.pages) {
    myPages.push_back(page.Clone());
  }
  // At once, so that the first frame shows the right knife and an early gift finds its part.
  SetNewPrices();
  // Ownership is marked before SetupItems runs on the pages, and selections are resolved last.
  _SetUnlockedItems();
  for (const PageScriptableObject& page : myPages) {
    page.SetupItems();
  }
  _SetSelectedItems();
}

void ShopDataCategories::OnStart() {
  // With categories switched off the object removes itself, and neither equips a knife nor builds
  // views.
  if (!Remote().RemoteSettings.useShopCategories) return object().Destroy();
  RequestEquip();
  StartRoutine(StartUp());
}

Routine ShopDataCategories::StartUp() {
  co_await Seconds(kSetUpDelay);
  PopulateShop();
  // The button appears only after the pages exist, so it can't open an empty shop.
  if (shopButton) shopButton->SetActive(true);
  RequestEquip();
}

void ShopDataCategories::PopulateShop() {
  // The flag is set on the first call, so the routine and an earlier caller can't build the views
  // twice.
  if (std::exchange(_pagesMade, true)) return;
  MakePageViews();
  CheckBuyables();
}

ShopItemPtr ShopDataCategories::GetItemById(int page, int id) const {
  if (page < 0 || page >= std::ssize(myPages)) return nullptr;
  const auto& items = myPages[page].myItems;
  const auto item = std::ranges::find(items, id, &ShopItem::ID);
  return item == items.end() ? nullptr : *item;
}

int ShopDataCategories::getItemPageById(int id) const {
  for (int page = 0; page < std::ssize(myPages); ++page) {
    if (GetItemById(page, id)) return page;
  }
  // An unknown ID also gives the blades page, so this result doesn't prove that the item exists.
  return BLADES_PAGE_ID;
}

std::vector<int> ShopDataCategories::SelectedIds() const {
  std::vector<int> ids;
  for (const PageScriptableObject& page : myPages) {
    ids.push_back(page.mySelectedItem->Value);
  }
  return ids;
}

// Sets the flag on every item with this ID, as one part may be on several pages. Nothing is
// written to the store, which is where the IDs come from at start-up.
void ShopDataCategories::UnlockThisItem(int id) {
  bool found = false;
  for (const ShopItemPtr& item : Items()) {
    if (item->ID != id) continue;
    item->unlocked = true;
    found = true;
  }
  if (!found) LogWarning("UnlockThisItem No such ID ({})", id);
}

void ShopDataCategories::UnlockOnboardingKnife(int id) {
  // A part may be offered in more than one category; each of them takes it.
  bool found = false;
  for (int page = 0; page < std::ssize(myPages); ++page) {
    const ShopItemPtr item = GetItemById(page, id);
    if (!item) continue;
    item->unlocked = true;
    item->OnClickedAction.Invoke();
    store().AddToUnlcked(*item);
    // Must come before SetMyValue: once the ID is among the selected ones, OnSelectedItemChanged
    // takes it for old and raises no refresh. The flag limits this to the first category that has
    // the part.
    if (!found) OnSelectedItemChanged(id);
    myPages[page].mySelectedItem->SetMyValue(id);
    found = true;
  }
  if (found) {
    // One save request after the loop covers all the categories that took the part.
    Events().OnTriggerSave.RaiseEmpty();
  } else {
    LogWarning("UnlockOnboardingKnife knife not found!");
  }
  RequestEquip();
}

void ShopDataCategories::ProgressionUnlock() {
  const core::IntValue& currentlyUnlockedItem = Values().currentlyUnlockedKnife;
  for (const ShopItemPtr& item : Items()) {
    if (item->ID == currentlyUnlockedItem.Value) item->Unlock();
  }
}

void ShopDataCategories::OnSelectedItemChanged(int itemID) {
  // The ID is compared with the selections of all categories, not just its own.
  const bool isNew = std::ranges::count(SelectedIds(), itemID) == 0;
  if (isNew && GetItemById(itemID)) Events().OnShopRefresh.RaiseInt(itemID);
}

void ShopDataCategories::ShowInPreview(Object& composite) {
  constexpr float kPause = 0.1f;
  ui::ModelView& view = *previewUIObject3D;
  // It is shown as in its icon, however it is held.
  view.rotation =
      EulerAngles(Euler(kKnifeIconAngles) * glm::conjugate(composite.parent()->rotation()));
  KillTweens(view);
  KillTweens(view.object());
  // The subject is swapped while the view is invisible. It fades out until 0.1 s, fades in from
  // 0.2 to 0.5 s, and grows to full size by 1.2 s.
  ui::TweenFade(view, 0, kPause).OnComplete([&view, subject = Handle(composite)] {
    view.subject = subject;
    ui::TweenFade(view, 1, 0.3f).SetDelay(kPause);
    TweenScale(view.object().SetLocalScale(0.5f), 1, 1).SetDelay(kPause).SetEase(Ease::OutCirc);
  });
}

void ShopDataCategories::_SetUnlockedItems() {
  for (const int id : store().UnlockedItems()) {
    UnlockThisItem(id);
  }
}

void ShopDataCategories::_SetSelectedItems() {
  for (int category = 0; category < std::ssize(myPages); ++category) {
    const PageScriptableObject& page = myPages[category];
    core::IntValue& selectedShopItemId = *page.mySelectedItem;
    // A knife without a blade would be invisible.
    if (!GetItemById(category, selectedShopItemId.Value)) selectedShopItemId.ResetMyData();
    // Looked up again, because the reset above may have changed the ID.
    page.MySelectedItem->SetMySelectedShopItem(GetItemById(category, selectedShopItemId.Value));
  }
}

}  // namespace dorvent::shop
