/*
 * Builds the accessory row, the offer for a locked accessory and the tutorial that leads to it,
 * and wires them to the controller. BuildAccessories makes only the none item itself; the
 * controller makes the others from the template and the infos it gets here. Its result carries the
 * parts that BuildAccessoryTutorial needs, so it has to run first.
 */
#include "pets/accessories/build_accessory_row.h"

#include "core/displays/placement.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"

namespace dorvent::pets::avatar_v2 {
namespace {

/// The row is 160 high: five items and their gaps fill 864 of its 1000.
constexpr float kItemSide = 160;
const Vec3 kIconTurn{10, 20, 0};

ui::Sprite PictureOf(const PetAccessory& accessory) {
  return ui::ModelPicture{accessory.model, kIconTurn};
}

/// An item of the row: a tile with the picture, a frame while selected and a lock until owned.
void BuildItem(Object& root, const ui::Sprite& icon) {
  const auto tile = ui::Tile(root, "Tile", icon).Stretched();
  tile.face->color = ui::kCream;
  auto& item = root.Add<AvatarAccessoryUIItem>();
  item._accessoryImage = tile.icon;
  item._selectedImage = tile.frame;
  item._lockImage = tile.lock;
  // Shown on every item at first; the item's OnStart hides it where the accessory is owned.
  tile.lock->object().SetActive(true);
  // The item takes the taps, and greys the tile while it cannot be tapped.
  tile->SetEnabled(false);
  // On the root beside the item, since the controller looks for both with GetComponent on the
  // object it made.
  root.Add<ui::Button>();
}

Object& AddItemRoot(Object& row, std::string name) {
  Object& root = row.AddChild(std::move(name));
  root.GetOrAdd<ui::Rect>().SetSize(Vec2(kItemSide));
  return root;
}

}  // namespace

AccessoryParts BuildAccessories(Object& canvas, Object& row, const PetCatalogue& catalogue,
                                Handle<UnlockPopUp> unlockPopUp) {
  AccessoryParts parts;
  parts.row = row;

  // The first item takes the worn accessory off.
  Object& none = AddItemRoot(row, "NoAccessory");
  // This has to be child 0, the place that OnStart unlocks by itself, so the row must come in
  // empty. With 4 accessories it ends up with 5 children, Accessory0 at place 1.
  BuildItem(none, ui::Icon::Cross);

  const auto offer = ui::Node(canvas, "AccessoryOffer").Hidden();
  // The controller keeps this dimmer's alpha in OnCreate and fades back to it when an offer opens.
  const auto dim = ui::Dimmer(offer, 0.7f);
  const auto panel = ui::Panel(offer, "OfferPanel").Centered({820, 900}).At({0, 60});
  ui::Rays(panel, 900, ui::kGold.WithAlpha(0.3f)).At({0, 110});
  const auto picture = ui::Picture(panel, "Accessory", {}, 420).At({0, 110}).Pulsing(0.04f);
  const auto get = ui::VideoButton(panel, "GetAccessory", Localized("accessories.get"))
                       .At(ui::kBottom, {0, 210});
  const auto noThanks =
      ui::LinkButton(offer, "NoThanksAccessory", Localized("common.no_thanks")).At({0, -520});

  // OnCreate reads the holder, the infos and the template, so all three have to be set before it
  // runs.
  auto& controller = canvas.Add<AvatarV2AccessoryController>();
  controller._popUp = offer.object();
  controller._popUpBG = dim;
  controller._popUpImage = picture;
  controller._rvButton = get;
  controller._noThanksButton = noThanks;
  controller._accessoryUIHolder = row;
  controller._unlockPopUp = unlockPopUp;
  // The order matters: a place in this list is the index given to WearAccessory, and the models on
  // a stage hang in table order too.
  for (const PetAccessory& accessory : catalogue.accessories) {
    controller._accessoryInfos.push_back({accessory.name, PictureOf(accessory)});
  }
  // Built without a picture; the controller sets the sprite from the infos once the item is made.
  controller._accessoryUIItemPrefab = {"AccessoryItem", [](Object& root) {
                                         root.GetOrAdd<ui::Rect>().SetSize(Vec2(kItemSide));
                                         BuildItem(root, {});
                                       }};
  none.GetComponent<ui::Button>()->onClick.Add(controller,
                                               [&controller] { controller.AccessoryUISelect(-1); });
  // Declining closes the offer as a successful unlock does.
  noThanks->onClick.Add(controller, [&controller] {
    controller.TurnOffBackground();
    controller._popUp->SetActive(false);
  });
  parts.controller = controller;
  parts.getLabel = get.label;
  parts.videoIcon = get.icon ? get.icon->object() : Handle<Object>{};
  return parts;
}

AvatarAccessoryTutorial& BuildAccessoryTutorial(Object& canvas, const AccessoryParts& parts,
                                                Handle<ui::Button> feed, Handle<ui::Button> special,
                                                Handle<Object> exit) {
  auto& tutorial = canvas.Add<AvatarAccessoryTutorial>();
  AvatarV2AccessoryController& controller = *parts.controller;
  // Over the canvas, so that it stays on top of the row that it follows.
  const auto hand = ui::Picture(canvas, "AccessoryHand", "👆", 130).Bobbing(18).Hidden();
  hand.Add<core::FollowRect>()._offset = {20, -60, 0};
  tutorial._firstAccessoryHand = hand.object();
  // A child of the offer's button, so it moves and hides with it and needs no FollowRect as the
  // other hand does.
  tutorial._purchaseAccessory = ui::Picture(controller._rvButton->object(), "GetHand", "👆", 130)
                                    .At(ui::kBottom, {200, -40})
                                    .Bobbing(18)
                                    .Hidden()
                                    .object();
  tutorial._purchaseButton = controller._rvButton;
  tutorial._exitButton = exit;
  tutorial._accessoryHolder = parts.row;
  tutorial._purchaseTMP = parts.getLabel;
  tutorial._rvIcon = parts.videoIcon;
  tutorial._noThanksButton = controller._noThanksButton->object();
  tutorial._feedButton = feed;
  tutorial._specialFeedButton = special;
  // Until this is set TutorialActive() is false, and the offer asks for a video and lets the
  // player decline after 3 seconds.
  controller._accessoryTutorial = tutorial;
  return tutorial;
}

}  // namespace dorvent::pets::avatar_v2
