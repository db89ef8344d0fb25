#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

/// The tab of one page view, under a PageTabsHandler.
class PageTabBTN final : public Component {
 public:
  void TabClicked();
  void SetColor(bool selected);
  /// The key of a translated text.
  void SetPageName(const std::string& key);

  Handle<ui::Image> myImg;
  Handle<ui::Text> pageTabName;
  int myIndex = 0;
  Color selectedColor;
  Color notSelectedColor;
};

/// Switches between the page views of the scene's KnifeShop. It makes its tabs when it is first
/// enabled, which must be after the ShopManager.
class PageTabsHandler final : public Component {
 public:
  void EnableThisPage(int pageId);
  /// Opens the page that the selected knife's ID suggests, taking all pages to be of one size.
  void OnKnifeUnlocked();

  Handle<Object> pagesHolder;
  Template pageTab;
  /// The outermost tabs stand this far from the middle, for each page.
  float spacer = 0;

 private:
  void OnEnable() override;

  void CreateTabs();

  std::vector<Handle<PageTabBTN>> myTabs;
};

}  // namespace dorvent::shop
