/*
 * Builds the adverts that share the screen with the game. The native square is put into a canvas
 * that the caller owns, while the banner, the rectangle and the cross promotion each get a lasting
 * canvas. All of them are an AdvertCard with an "AD" mark; the banner and the rectangle block
 * taps.
 */
#include "corvane/corvane.h"
#include "corvane/screens/parts.h"

namespace dorvent::corvane {
namespace {

/// In front of the game's menu, and behind whatever opens over it.
constexpr int kCrossPromoOrder = 25;

/// The promotional slot: at the left edge, clear of the banner and the tabs. It leads nowhere, so
/// taps pass through it.
Object& BuildSquare(Object& parent, ui::Sprite picture, std::string_view caption) {
  const auto card =
      AdvertCard(parent, 32).Outlined(6).Sized({190, 200}).At(ui::kBottomLeft, {120, 760});
  // The spans are fractions of the card. Of its height of 200 the picture takes 60 to 156 and the
  // caption 14 to 56, so the two stay apart.
  ui::Picture(card, "Picture", std::move(picture)).Spanning({0.25f, 0.3f}, {0.75f, 0.78f});
  ui::Label(card, "Caption", caption, 30).Plain(kWhite).Spanning({0.08f, 0.07f}, {0.92f, 0.28f});
  AdMark(card);
  return card;
}

}  // namespace

// Makes no root: the square lives in the given canvas. It is built under the name "Card", which
// SetName replaces.
Object& BuildNativeAd(Object& canvas) {
  return BuildSquare(canvas, "📣", "TEST NATIVE").SetName("NativeAd");
}

Object& NewBanner() {
  const auto canvas = NewSlotCanvas("Banner");
  const auto card = AdvertCard(canvas, 0).Blocking();
  // The first number is the middle of the strip, so half the height puts its lower edge exactly on
  // the bottom of the screen.
  card.Across(ui::kBottom, Corvane::kBannerHeight / 2, Corvane::kBannerHeight)->bleeds = true;
  ui::Picture(card, "Picture", "📣", 96).At({-250, 4});
  ui::Label(card, "Title", "TEST BANNER", 48).Plain(kWhite).Sized({460, 60}).At({60, 24});
  ui::Label(card, "Line", "Placeholder for an advert", 32)
      .Plain(ui::kSlate)
      .Sized({460, 44})
      .At({60, -28});
  AdMark(card);
  return canvas;
}

Object& NewRectangle(Vec2 screenPoint, std::string_view placement) {
  const auto canvas = NewSlotCanvas("Rectangle");
  const auto card = AdvertCard(canvas, 40).Outlined(8).Blocking().Centered({840, 700});
  // Comes after Centered, which places the card as well and would undo the move.
  card.rect().MoveToScreenPoint(screenPoint);
  ui::Glow(card, 520, kWhite.WithAlpha(0.25f)).At({0, 100});
  ui::Picture(card, "Picture", "📣", 260).At({0, 110}).Bobbing();
  ui::Label(card, "Title", "TEST ADVERT", 84).At({0, -130});
  ui::Label(card, "Placement", placement, 34).Plain(ui::kSlate).At({0, -240});
  AdMark(card);
  return canvas;
}

Object& NewCrossPromo() {
  const auto canvas = NewSlotCanvas("CrossPromo");
  // Replaces the order that NewSlotCanvas gave, which would put the promotion above the game's own
  // windows.
  canvas->sortOrder = kCrossPromoOrder;
  BuildSquare(canvas, "🎈", "TEST PROMO");
  return canvas;
}

}  // namespace dorvent::corvane
