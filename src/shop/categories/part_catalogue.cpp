/*
 * Reads the blade, handle and trail pages from JSON and ties each to its stored selection and its
 * slot in SelectedShopItem. Items listed under trailColors become coloured trails built in code,
 * while the others keep their model, turned to cancel the yaw of the assembled knife.
 */
#include "shop/categories/part_catalogue.h"

#include "core/values/game_values.h"
#include "engine/data/json.h"
#include "engine/render/trail.h"
#include "shop/knives/items/knife_catalogue.h"

namespace dorvent::shop {
namespace {

/// Along the blade, from the pivot.
constexpr float kTrailStart = 1.7f;

/// Makes up for the turn of the whole knife, since models are drawn as the player holds them.
Template TurnedBack(const Template& model) {
  // The whole knife is turned by -90 degrees, so +90 here brings the part back to 0. The model is
  // captured by copy because the builder outlives this call.
  return {model.name, [model](Object& root) {
            model.build(root.SetLocalRotation(Euler(0, -kCompositeYaw, 0)));
          }};
}

void MakeTrail(ShopItem& item, const Json& colors) {
  const std::vector<Color> ends = colors.AsList<Color>();
  // Exactly two colours are needed: the first for the head, the second for the tail, which fades
  // to half opacity on the knife.
  if (ends.size() != 2) colors.Fail("expected two colours");
  item.icon =
      ui::ModelPicture{"parts/swoosh", kKnifeIconAngles, {{"head", ends[0]}, {"tail", ends[1]}}};
  item.item = {fmt::format("Trail{}", item.ID), [ends](Object& root) {
                 auto& trail = root.SetLocalPosition(kUp * kTrailStart).Add<Trail>();
                 trail.style.width = 0.9f;
                 trail.style.colorAlong = Gradient::Between(ends[0], ends[1].WithAlpha(0.5f));
                 trail.drift = {0, 3, -4};  // So that it shows on a knife at rest.
               }};
}

}  // namespace

PartCatalogue::PartCatalogue()
    : unlockedCategoryItems(Values().unlockedCategoryItems, StoredIds::Parts) {
  const Json file = Json::LoadAsset("knife_parts.json");
  file.AllowOnly({"pages", "trailColors"});
  const std::array selections{&Values().selectedBlade, &Values().selectedHandle,
                              &Values().selectedTrailPart};
  // Pages are matched to selections by position alone, so the counts must agree and the file must
  // keep the order blades, handles, trails.
  if (file["pages"].items().size() != selections.size()) file["pages"].Fail("expected three pages");

  for (const Json& json : file["pages"].items()) {
    PageScriptableObject page = ReadShopPage(json, {});
    // The page is pushed last, so pages.size() is still its own index here: 0 for the first, 2 for
    // the third.
    page.mySelectedItem = selections[pages.size()];
    // Points into this object's own array, so the catalogue must stay at the same address while
    // its pages are in use.
    page.MySelectedItem = &SelectedShopItem[pages.size()];
    for (const ShopItemPtr& item : page.myItems) {
      // The keys of trailColors are item IDs written as text, so item 12 is looked up as "12".
      if (const Json* colors = file["trailColors"].Find(std::to_string(item->ID))) {
        MakeTrail(*item, *colors);
      } else {
        item->item = TurnedBack(item->item);
      }
    }
    pages.push_back(std::move(page));
  }
}

}  // namespace dorvent::shop
