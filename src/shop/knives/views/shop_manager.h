#pragma once

#include "engine/scene/component.h"
#include "shop/knives/items/product.h"

namespace dorvent::shop {

/// Makes the shop's page views. It sits on the shop's screen, and makes none until that is first
/// opened, so that a level's load does not pay for them.
class ShopManager final : public Component {
 public:
  /// Once for each page, in order.
  void MakePages(Products products, bool randomAssign, bool extraMoney);

  /// An inactive page view, with a PageHandler and a PageManager.
  Template page;
  Handle<Object> pageHolder;
  /// The place of the button that offers coins for a video. Pages show and hide it.
  Handle<Object> extraMoneyHolder;

 private:
  struct Request {
    Products products;
    bool randomAssign = false;
    bool extraMoney = false;
  };

  void OnEnable() override { MakeRequestedPages(); }

  void MakeRequestedPages();

  std::vector<Request> requests_;
  int pageCount = 0;
};

}  // namespace dorvent::shop
