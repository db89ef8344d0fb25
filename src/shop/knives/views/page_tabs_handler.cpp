/*
 * Makes one tab for each page and shows a single page at a time by switching the children of
 * `pagesHolder`. A tab's index, the order of those children and the order of the shop's pages must
 * agree, since presses, names and the search for the selected knife all go by that number.
 * Enabling the component creates the tabs if there are none, then opens a page.
 */
#include "shop/knives/views/page_tabs_handler.h"

#include "core/localization/localized.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/knives/shop_data.h"

namespace dorvent::shop {

void PageTabBTN::TabClicked() {
  const auto pageTabHandler = object().GetComponentInParent<PageTabsHandler>();
  pageTabHandler->EnableThisPage(myIndex);
}

void PageTabBTN::SetColor(bool selected) {
  myImg->color = selected ? selectedColor : notSelectedColor;
}

void PageTabBTN::SetPageName(const std::string& key) {
  pageTabName->SetText(Localized(key));
}

void PageTabsHandler::EnableThisPage(int pageId) {
  // An index without a tab leaves the open page as it is, instead of hiding them all.
  if (pageId < 0 || pageId >= std::ssize(myTabs)) return;
  for (int k = 0; k < std::ssize(myTabs); ++k) {
    pagesHolder->child(k).SetActive(k == pageId);
    myTabs[k]->SetColor(k == pageId);
  }
}

void PageTabsHandler::OnKnifeUnlocked() {
  const auto sd = Find<ShopData>();
  if (!sd || myTabs.empty()) return;
  // The page that holds the selected knife.
  const int selected = Values().selectedKnife.Value;
  const auto& pages = sd->Pages();
  const auto holds = [selected](const PageScriptableObject& page) {
    return std::ranges::any_of(
        page.myItems, [selected](const ShopItemPtr& item) { return item->ID == selected; });
  };
  const auto page = std::ranges::find_if(pages, holds);
  // If no page holds the knife, the first one opens. The clamp below matters when the shop has
  // more pages than there are tabs: with 2 tabs, index 3 opens tab 1.
  const int index = page == pages.end() ? 0 : static_cast<int>(page - pages.begin());
  myTabs[std::min(index, static_cast<int>(myTabs.size()) - 1)]->TabClicked();
}

void PageTabsHandler::OnEnable() {
  if (myTabs.empty()) CreateTabs();
  if (Find<ShopData>()) {
    OnKnifeUnlocked();
  } else if (!myTabs.empty()) {
    myTabs.front()->TabClicked();
  }
}

void PageTabsHandler::CreateTabs() {
  const auto shop = Find<KnifeShop>();
  if (!shop) return;
  // A quick player gets here before the shop's own start-up has finished.
  shop->PopulateShop();

  // A tab needs both a view to show and page data for its name, so the smaller number counts.
  const int count = std::min(pagesHolder->childCount(), static_cast<int>(shop->Pages().size()));
  const float reach = spacer * count;
  for (int k = 0; k < count; ++k) {
    Object& tab = Instantiate(pageTab, &object());
    // With a spacer of 100 and 3 tabs, the reach is 300 and the tabs stand at -300, 0 and 300. A
    // lone tab goes in the middle, which also avoids a division by zero.
    const float x = count == 1 ? 0 : std::lerp(-reach, reach, k / static_cast<float>(count - 1));
    ui::RectOf(tab).SetAnchoredPosition({x, 0});
    myTabs.push_back(tab.GetComponent<PageTabBTN>());
    myTabs.back()->myIndex = k;
    myTabs.back()->myImg->object().SetName(fmt::format("Page{}", k));
    myTabs.back()->SetPageName(shop->Pages()[k].pageName);
  }
}

}  // namespace dorvent::shop
