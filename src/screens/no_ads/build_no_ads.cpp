/*
 * Builds the two places that sell the no-ads product: a popup on its own canvas and a strip in the
 * menu. Both draw the same struck-out television and hand their widgets to a component, which does
 * the selling. The popup is opened through the service added beside it, and its price stays blank
 * until the store is initialised. The strip is built only if its feature is enabled.
 */
#include "screens/no_ads/build_no_ads.h"

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/kit.h"
#include "screens/makeover/menu_tabs.h"
#include "screens/no_ads/banner_no_ads.h"
#include "screens/no_ads/remove_ads_popup.h"
#include "services/screen_services.h"

namespace dorvent::screens {
namespace {

// Forwards the service call to the popup's static method, which copes with a missing popup by
// calling back at once.
class RemoveAdsOffer final : public Component, public services::RemoveAdsService {
 public:
  bool TryShow(int level, Action callback) override {
    return RemoveAdsPopup::TryShow(level, std::move(callback));
  }
};

/// A television, struck out.
ui::ImageWidget NoAdsMark(Object& parent, float size) {
  // The line width follows the size: 340 gives a stroke of 32.3 and a bar 307.7 long.
  const float stroke = size * 0.095f;
  const auto disc = ui::Box(parent, "NoAdsMark", kWhite, ui::kRound).Sized(Vec2(size));
  ui::Picture(disc, "Television", "📺", size * 0.6f).At({0, size * 0.02f});
  ui::Box(disc, "Stroke", ui::kRed, 0).Sized({size - stroke, stroke}).Rotated(-45);
  ui::Frame(disc, "Ring", ui::kRed, stroke, ui::kRound);
  return disc;
}

void AddBenefit(Object& panel, ui::Words words, float y) {
  const auto row = ui::Box(panel, "Benefit", ui::kMist, 36).Sized({740, 104}).At({0, y});
  const auto disc =
      ui::Box(row, "Disc", ui::kGreen, ui::kRound).Sized({68, 68}).At(ui::kMiddleLeft, {58, 0});
  ui::Picture(disc, "Tick", ui::Icon::Tick, 44);
  ui::Label(row, "Text", std::move(words), 44)
      .Plain()
      .Aligned(TextAlign::Left)
      .Stretched({112, 12, 24, 12});
}

}  // namespace

void BuildRemoveAdsPopup() {
  Object& screen = ui::ScreenCanvas("RemoveAdsPopup", gameplay::order::kOffer);
  auto& popup = screen.Add<RemoveAdsPopup>();
  screen.Add<RemoveAdsOffer>();
  popup._levels = {4, 9, 14, 19, 29, 39, 49, 74, 99};
  ui::Dimmer(screen);

  Object& panel = ui::Panel(screen, "Panel").Centered({860, 1220});
  ui::Rays(panel, 620, ui::kGold.WithAlpha(0.4f)).At({0, 280});
  ui::Sparkles(panel, ui::kGold).Centered({640, 400}).At({0, 290});
  NoAdsMark(panel, 340).At({0, 290}).Pulsing(0.05f);
  ui::Title(panel, Localized("no_ads.title"));
  // The rows are 122 apart: 104 for the row and 18 for the gap. A fourth would go at -356.
  AddBenefit(panel, Localized("no_ads.no_banners"), 10);
  AddBenefit(panel, Localized("no_ads.no_breaks"), -112);
  AddBenefit(panel, Localized("no_ads.videos_stay"), -234);

  // The label is kept because RemoveAdsPopup writes the localised price into it once the product
  // is known.
  popup._price = ui::TextButton(panel, "BuyNoAds", "", ui::kGreen)
                     .Sized({620, 170})
                     .At(ui::kBottom, {0, 165})
                     .OnClick(popup, [&popup] { popup.PurchaseNoAds(); })
                     .label;
  popup._closeButton =
      ui::CloseButton(panel, "CloseNoAds").Faded(0).OnClick(popup, &RemoveAdsPopup::Close);
  // Runs on each opening, since the popup is reused. Unscaled time lets it spring up even while
  // game time stands still.
  popup.OnOpened.Add(panel, [&panel] {
    TweenScale(panel.SetLocalScale(0.7f), 1, 0.35f).SetEase(Ease::OutBack).SetUnscaled();
    core::RequestSound("pop");
  });
}

void BuildBannerNoAds(GameScene& scene) {
  if (!FeatureManager::Config().BannerNoAds.IsEnabled()) return;
  const float bannerHeight = Corvane::IsBannerAvailable() ? Corvane::kBannerHeight : 0;
  // The strip lifts its container by the banner's height when it starts, so that height is taken
  // off here. With a clearance of 300 and a banner of 100, the button sits at 262 in a container
  // raised by 100, which makes 362, the same as without a banner.
  const float tabsHeight = MenuBottomClearance() - bannerHeight;

  const auto container =
      ui::Node(scene.events, "NoAdsStrip").Pivot(ui::kBottom).Across(ui::kBottom, 0, 0);
  const auto button = ui::TextButton(container, "RemoveAds", Localized("no_ads.title"), ui::kGreen)
                          .Sized({330, 96})
                          .At(ui::kBottomRight, {-181, tabsHeight + 62});
  button.label->format.size = 36;
  ui::Widget(button.label->object()).Stretched({96, 12, 18, 12});
  NoAdsMark(button, 68).At(ui::kMiddleLeft, {54, 4}).Wiggling();

  auto& strip = button.Add<BannerNoAds>();
  strip._purchaseButton = button;
  strip.bigParentRect = container;
}

}  // namespace dorvent::screens
