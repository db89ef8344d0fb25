/*
 * Reads the shop's knives from knives.json into pages of items, each with an ordinary and a gold
 * model and icon. The constructor reads the gold palette first, as each page needs it, then the
 * pages, and last the restyles, which read a page's items again in other colours.
 */
#include "shop/knives/items/knife_catalogue.h"

#include <set>

#include "engine/data/json.h"
#include "engine/render/spawn_model.h"
#include "shop/knives/items/shop_assets.h"

namespace dorvent::shop {
namespace {

Palette ReadPalette(const Json& colors) {
  Palette palette;
  for (const Json& color : colors.members()) {
    palette[color.key()] = color.As<Color>();
  }
  return palette;
}

Template ModelTemplate(const std::string& model, const Palette& colors) {
  // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole name is kept. The
  // model's name and colours are captured by value, because the model is loaded only when the
  // template is run.
  return {model.substr(model.rfind('/') + 1), [model, colors](Object& root) {
            AddModelParts(root, *LoadModel(model, {.colors = colors}));
          }};
}

ShopItemPtr ReadItem(const Json& json, const Palette& gold, const Palette& colors) {
  json.AllowOnly({"id", "name", "model", "price", "unlocked"});
  const auto model = json["model"].As<std::string>();
  auto item = std::make_shared<ShopItem>();
  item->ID = json["id"].As<int>();
  item->Name = json.Get<std::string>("name", "");
  item->Price = json.Get("price", 0);
  item->unlocked = json.Get("unlocked", false);
  item->item = ModelTemplate(model, colors);
  item->goldItem = ModelTemplate(model, gold);
  item->icon = ui::ModelPicture{model, kKnifeIconAngles, colors};
  item->goldIcon = ui::ModelPicture{model, kKnifeIconAngles, gold};
  return item;
}

}  // namespace

PageScriptableObject ReadShopPage(const Json& json, const Palette& gold, const Palette& colors) {
  json.AllowOnly({"name", "unlock", "extraMoney", "items"});
  ShopAssets& assets = Shared<ShopAssets>();
  PageScriptableObject page;
  page.pageName = json["name"].As<std::string>();
  page.thisPageUnlockType = json["unlock"].AsOneOf<UnlockType>(
      {{"coins", UnlockType::CurrencyUnlock}, {"granted", UnlockType::CustomUnlock}});
  page.getExtraMoneyRW = json.Get("extraMoney", false);
  // These are pointers to shared state and not copies, so pages work on the same selection and
  // raise the same events.
  page.mySelectedItem = &Values().selectedKnife;
  page.MySelectedItem = &assets.selectedKnife;
  page.S_OnItemUnlocked = &assets.onItemUnlocked;
  page.S_OnItemSelected = &assets.onItemSelected;
  for (const Json& item : json["items"].items()) {
    page.myItems.push_back(ReadItem(item, gold, colors));
  }
  return page;
}

KnifeCatalogue::KnifeCatalogue() {
  const Json file = Json::LoadAsset("knives.json");
  file.AllowOnly({"gold", "pages", "restyles"});
  gold_ = ReadPalette(file["gold"]);

  std::set<int> ids;
  for (const Json& page : file["pages"].members()) {
    pages_[page.key()] = ReadShopPage(page, gold_);
    for (const ShopItemPtr& item : Page(page.key()).myItems) {
      // The item stores know a knife by its ID alone, so an ID may appear only once across these
      // pages.
      if (!ids.insert(item->ID).second) page.Fail(fmt::format("ID {} is taken", item->ID));
      models_.push_back(item->item);
    }
  }

  for (const Json& restyle : file["restyles"].members()) {
    restyle.AllowOnly({"of", "colors", "roulette"});
    const Json& original = file["pages"][restyle["of"].As<std::string>()];
    PageScriptableObject& page = pages_[restyle.key()];
    // Makes separate items with the same IDs, so a knife owned in one look is owned in the other.
    // That is why restyles do not go through the check above.
    page = ReadShopPage(original, gold_, ReadPalette(restyle["colors"]));
    page.randomAssign = restyle.Get("roulette", false);
  }
}

}  // namespace dorvent::shop
