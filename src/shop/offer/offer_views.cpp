/*
 * Builds the bundle offer in two forms, a popup over a dimmed screen and a full page, out of the
 * same stage, slots and buttons. Each builder makes empty pictures and labels and stores them in
 * the item handler on the root, through which they are reached later. Clicks go straight to the
 * page controller. The root is switched off before anything is added to it.
 */
#include "shop/offer/offer_views.h"

#include "core/localization/localized.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "shop/offer/iap_prompt_offer_item_handler.h"
#include "shop/offer/iap_prompt_offer_page_controller.h"

namespace dorvent::shop {
namespace {

using Item = IAPPromptOfferItemController;

/// Over the tabs and under the coin counter, to which the bundle's coins fly.
constexpr int kOrder = gameplay::order::kTabBar + 5;
const Vec2 kBodySize{920, 1340};
// Three slots and the two gaps of 21 between them take 3 * 266 + 42 = 840 of the body's width of
// 920.
const Vec2 kSlotSize{266, 250};
constexpr Color kNight = Color::Hex(0x3a2a8f);

// Puts the item controller on the slot itself and gives it the two widgets that it is to fill.
Item& AddItem(Object& slot, Handle<ui::Image> image, Handle<ui::Text> description) {
  auto& item = slot.Add<Item>();
  item.itemImage = image;
  item.itemDescription = description;
  return item;
}

/// The main prize, with the discount and the time that is left in its corners.
void AddStage(Object& stage, IAPPromptOfferItemHandler& handler, float prizeSize) {
  // The rays and the glow grow with the prize, to 540 and 440 for one of 400, and are added before
  // it so that they lie behind.
  ui::Rays(stage, prizeSize * 1.35f, ui::kGold.WithAlpha(0.35f)).At({0, 20});
  ui::Glow(stage, prizeSize * 1.1f, ui::kGold.WithAlpha(0.45f)).At({0, 20});
  const auto prize = ui::Picture(stage, "Prize", {}, prizeSize).At({0, 30}).Bobbing();
  ui::Sparkles(stage);
  handler.bigItemController =
      AddItem(stage, prize, ui::Label(stage, "Name", "", 60).Across(ui::kBottom, 50, 76, 40));

  // The share and the word under it are children of the sticker, so they tilt and pulse along with
  // it.
  const auto sticker = ui::Box(stage, "Discount", ui::kRed, ui::kRound)
                           .Sized({210, 210})
                           .At(ui::kTopRight, {-110, -140})
                           .Outlined(10)
                           .Rotated(-12)
                           .Pulsing();
  handler.discountText = ui::Label(sticker, "Share", "", 72).Sized({170, 86}).At({0, 22});
  ui::Label(sticker, "Off", Localized("offer.off"), 38).Sized({140, 48}).At({0, -42}).OnColor();

  const auto clock = ui::Counter(stage, "Clock", "⏰").At(ui::kTopLeft, {170, -86}).Scaled(0.85f);
  // Only the label is kept, as nothing but its text has to change.
  handler.timerText = clock.label;
}

void AddSlots(Object& body, IAPPromptOfferItemHandler& handler) {
  const auto row = ui::Row(body, "Extras", 21).Across(ui::kBottom, 560, kSlotSize.y);
  // The order of the colors is the order of smallItemsList, so its front is the sky-blue slot.
  for (const Color color : {ui::kSky, ui::kOrange, kNight}) {
    const auto slot =
        ui::Box(row, "Slot", color, 38).Sized(kSlotSize).Gradient(Lerp(color, ui::kInk, 0.3f));
    const auto image = ui::Picture(slot, "Icon", {}).Sized({250, 144}).At({0, 32});
    const auto label = ui::Label(slot, "Name", "", 42).Across(ui::kBottom, 44, 56, 14);
    handler.smallItemsList.push_back(AddItem(slot, image, label));
  }
  // The first slot's television is struck out.
  const Item& noAds = *handler.smallItemsList.front();
  // Shrunk from the 250 by 144 of the other icons, to sit within the ring of 156.
  ui::Widget(noAds.itemImage->object()).Sized({100, 100});
  const auto ban =
      ui::Frame(noAds.object(), "Ban", ui::kRed, 14, ui::kRound).Centered({156, 156}).At({0, 32});
  // Half its length is 72, short of the ring's outer radius of 78, so the ends merge with the ring
  // and do not stick out.
  ui::Box(ban, "Stroke", ui::kRed, 0).Sized({144, 14}).Rotated(-45);
}

void AddButtons(Object& body, IAPPromptOfferItemHandler& handler,
                IAPPromptOfferPageController& controller) {
  handler.priceText =
      ui::Label(body, "FormerPrice", "", 54).Plain().Across(ui::kBottom, 376, 70, 100);
  // The chain ends in the button's label, so what the handler gets is the text of the price and
  // not the button.
  handler.discountedPriceText =
      ui::TextButton(body, "BuyBundle", "", ui::kGreen)
          .Sized({640, 170})
          .At(ui::kBottom, {0, 240})
          .Pulsing(0.03f)
          .OnClick(controller, &IAPPromptOfferPageController::PurchaseOffer)
          .label;
  handler.noThanksButton = ui::LinkButton(body, "NoThanksBundle", Localized("common.no_thanks"))
                               .OnClick(controller, &IAPPromptOfferPageController::OnClickNoThanks);
}

void AddPopIn(Object& body) {
  constexpr float kSeconds = 0.35f;
  // OutBack carries the scale a little past 1 before it settles there.
  const Curve growth{{0, 0.7f}, {kSeconds, 1, Ease::OutBack}};
  // On unscaled time, so that it also opens while the game is paused.
  body.Add<Animator>(AnimatorController().State("Open", AnimationClip(kSeconds).Scale("", growth)))
      .unscaledTime = true;
}

}  // namespace

// The template holds the controller by reference, and the buttons call it, so the controller must
// outlive both the template and what is built from it.
Template OfferPopup(IAPPromptOfferPageController& controller) {
  return {
      "BundlePopup", [&controller](Object& root) {
        // Inactive before the handler is added, so that it is not enabled while its fields are
        // still unset.
        auto& handler = root.SetActive(false).Add<IAPPromptOfferItemHandler>();
        const auto canvas = ui::ScreenCanvas(root, "Canvas", kOrder);
        ui::Dimmer(canvas);
        const auto panel = ui::Panel(canvas, "Panel").Centered(kBodySize).At({0, -10});
        // The 706 below the stage clears the slots, whose upper edge is at 560 + 250 / 2 = 685.
        const auto stage =
            ui::Box(panel, "Stage", ui::kViolet, 48).Gradient(kNight).Stretched({40, 90, 40, 706});
        AddStage(stage, handler, 400);
        AddSlots(panel, handler);
        AddButtons(panel, handler, controller);
        ui::Title(panel, Localized("offer.title"), ui::kOrange);
        AddPopIn(panel);
      }};
}

Template OfferPage(IAPPromptOfferPageController& controller) {
  return {"BundlePage", [&controller](Object& root) {
            auto& handler = root.SetActive(false).Add<IAPPromptOfferItemHandler>();
            const auto canvas = ui::ScreenCanvas(root, "Canvas", kOrder);
            ui::Backdrop(canvas);
            const auto body = ui::Node(canvas, "Body").Centered({1000, 1560}).At({0, -10});
            // The body is taller than the popup's panel, so the stage has 1560 - 130 - 740 = 690
            // of height for a prize of 560. The 740 clears the card of 724 below.
            AddStage(ui::Node(body, "Stage").Stretched({0, 130, 0, 740}), handler, 560);
            ui::Label(body, "Title", Localized("offer.title"), 104)
                .Colored(ui::kGold)
                .Across(ui::kTop, -70, 130);
            const auto card = ui::Panel(body, "Card").Sized({kBodySize.x, 724});
            // Half of the card's height, which rests it on the bottom of the body.
            card.At(ui::kBottom, {0, 362});
            AddSlots(card, handler);
            AddButtons(card, handler, controller);
            // On the body and not on the canvas, so that the backdrop stays still while the rest
            // grows.
            AddPopIn(body);
          }};
}

}  // namespace dorvent::shop
