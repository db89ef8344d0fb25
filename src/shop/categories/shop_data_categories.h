#pragma once

#include <vector>

#include "shop/categories/part_catalogue.h"
#include "shop/knives/knife_shop.h"

namespace dorvent::engine::ui {
class ModelView;
}

namespace dorvent::shop {

/// The shop in which a knife is put together from one part of each category. Parts keep their
/// authored IDs.
class ShopDataCategories final : public KnifeShop {
 public:
  /// The categories, which are also the indices of the pages.
  enum ShopPageEnum { BLADES_PAGE_ID, HANDLES_PAGE_ID, TRAILS_PAGE_ID };

  using KnifeShop::GetItemById;
  ShopItemPtr GetItemById(int page, int id) const;
  /// 0 if no page has it.
  int getItemPageById(int id) const;
  /// One for each category.
  std::vector<int> SelectedIds() const;

  /// For this scene only.
  void UnlockThisItem(int id);
  /// Grants, stores and selects the part, in every category that offers it.
  void UnlockOnboardingKnife(int id) override;
  void ProgressionUnlock() override;
  /// Refreshes the tiles for a part that is about to be selected.
  void OnSelectedItemChanged(int itemID);
  void PopulateShop() override;
  UnlockedItemsScriptableObject& store() const override { return catalogue_.unlockedCategoryItems; }

  /// Fades over to a knife that has just been put together.
  void ShowInPreview(Object& composite);

  Handle<ui::ModelView> previewUIObject3D;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine StartUp();
  void _SetUnlockedItems();
  void _SetSelectedItems();

  PartCatalogue& catalogue_ = Shared<PartCatalogue>();
  bool _pagesMade = false;
};

}  // namespace dorvent::shop
