/*
 * Turns page requests into filled page views, and keeps requests that arrive while the component
 * is not active and enabled until MakeRequestedPages runs.
 */
#include "shop/knives/views/shop_manager.h"

#include "shop/knives/views/page_handler.h"
#include "shop/knives/views/page_manager.h"
#include "shop/knives/views/page_templates.h"

namespace dorvent::shop {

void ShopManager::MakePages(Products products, bool randomAssign, bool extraMoney) {
  requests_.push_back({std::move(products), randomAssign, extraMoney});
  if (activeAndEnabled()) MakeRequestedPages();
}

void ShopManager::MakeRequestedPages() {
  // The list is emptied before the loop starts, so each request is handled once and one added
  // meanwhile cannot disturb the iteration.
  for (const Request& request : std::exchange(requests_, {})) {
    // `pageCount` is the next unused child: with 2 views in the holder, the third request
    // instantiates a new one.
    Object& view = pageCount < pageHolder->childCount() ? pageHolder->child(pageCount)
                                                        : Instantiate(page, pageHolder.get());
    FitTilesToCount(view, request.products.size());
    view.GetComponent<PageHandler>()->SetUpPageItemsFixedCR(request.products);
    const auto manager = view.GetComponent<PageManager>();
    manager->SetMyBuyStyle(request.randomAssign);
    manager->SetGetExtraMoney(request.extraMoney);
    ++pageCount;
  }
}

}  // namespace dorvent::shop
