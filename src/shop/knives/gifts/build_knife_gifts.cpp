/*
 * Builds the panel that gives the free first knife and the popup that offers a gold skin, and
 * wires both to the events that open them. AddOnboarding() fills the handles of ShopOnboarding;
 * with the progress feature on, it also nests the progress canvas and adds the manager that drives
 * it. Both screens start out of sight, and the free knife's picture is looked up only through
 * onOpening, just before the panel is seen.
 */
#include "shop/knives/gifts/build_knife_gifts.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localization_ui_text.h"
#include "core/localization/localized.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "screens/adverts/rv_button.h"
#include "shop/knives/gifts/first_knife_unlock_change_end_screen_controller.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"
#include "shop/knives/gifts/gold_skin_popup.h"
#include "shop/knives/gifts/shop_onboarding.h"
#include "shop/knives/items/shop_assets.h"
#include "shop/knives/knife_shop.h"
#include "shop/knives/views/icon_generator.h"

namespace dorvent::shop {
namespace {

constexpr float kKnifeSize = 680;
constexpr float kKnifeY = 175;
constexpr float kButtonY = 400;
/// Seconds in which the new knife is seen first, and a double tap finds no offer under it.
constexpr float kGoldOfferDelay = 0.6f;
const Color kSunshine = ui::kGold.WithAlpha(0.24f);

AnimatorController PopIn(std::string part) {
  constexpr float kSeconds = 0.35f;
  const Curve growth{{0, 0.6f}, {kSeconds, 1, Ease::OutBack}};
  return AnimatorController().State("Open", AnimationClip(kSeconds).Scale(std::move(part), growth));
}

/// Once the panel opens, gives the image a large picture of the free knife, or of its first part.
void ShowFreeKnifeIn(Handle<ui::Image> image, ShopOnboarding& onboarding) {
  // The shop is looked up at opening and not while building, so it does not matter whether the
  // shop or this panel is built first.
  onboarding.onOpening.Add(image, [image] {
    const auto shop = Find<KnifeShop>();
    // One picture stands for the whole gift: knife 3, or part 103 out of 103, 203 and 304 in the
    // shop of categories. Without a shop or such an item the image keeps the sprite it has.
    const ShopItemPtr item = shop ? shop->GetItemById(ShopOnboarding::FreeItemIds()[0]) : nullptr;
    if (!item) return;
    // The icon has to be made before the next line reads it.
    if (!item->myIcon()) Require<IconGenerationManager>().SetUpIconGenerators({item});
    image->sprite = item->myIcon();
  });
}

ui::ImageWidget AddSunshine(Object& parent) {
  const auto rays = ui::Rays(parent, 1500, kSunshine);
  ui::Glow(rays, 800, kWhite.WithAlpha(0.45f));
  return rays;
}

void AddProgress(GameScene& scene, Object& content, ShopOnboarding& onboarding) {
  const auto canvas = ui::ScreenCanvas(content, "Progress").Disabled();
  auto& controller = canvas.Add<FirstKnifeUnlockChangeEndScreenController>();
  controller.myCanvas = canvas;
  // The made-over look puts the knife on its anchor, and the classic one above it.
  const float lift = core::IsUIMakeoverActive() ? kKnifeY : 0;
  // Show() moves the knife inside this holder, and the two heights add up to 175 in either look:
  // 175 + 0 made over, 0 + 175 classic.
  const auto holder = ui::Node(canvas, "Holder").Centered({}).At({0, lift}).Hidden();

  const auto knife = ui::Node(holder, "Knife").Centered(Vec2(kKnifeSize));
  // SetShown() reaches the holder as this object's parent, so the knife must stay a direct child
  // of it.
  controller.parentProgressRect = knife;
  controller.sunshineImage = AddSunshine(knife).Hidden();
  ui::Glow(knife, 1000, kWhite.WithAlpha(0.3f));
  ShowFreeKnifeIn(ui::Picture(knife, "Empty", {}, kKnifeSize).Silhouette(ui::kInk), onboarding);
  controller.fillImage =
      ui::Picture(knife, "Filled", {}, kKnifeSize).Filled(ui::Image::Fill::FromBottom, 0);
  ShowFreeKnifeIn(controller.fillImage, onboarding);

  // Show() sets the height to -60 again in the classic look, so a change here needs the same
  // change in the controller.
  const auto percent = ui::Node(knife, "Percent").Centered({400, 150}).At(ui::kBottom, {0, -60});
  controller.percentageTextParentRect = percent;
  controller.percentageText = ui::Label(percent, "Number", "", 130)
                                  .Colored(ui::kGold)
                                  .Aligned(TextAlign::Right)
                                  .Stretched({-40, 0, 160, 0});
  ui::Label(percent, "Sign", "%", 90).Colored(ui::kGold).Sized({110, 130}).At({104, -12});

  // ShopOnboarding reaches this manager through Instance(), and the manager reaches the screen
  // through the handle below, so both must be in place whenever the feature is on.
  auto& manager = scene.AddManager<FirstKnifeUnlockChangeManager>("FirstKnifeUnlockChange");
  manager.endScreenController = controller;
}

void AddButtons(Object& content, ShopOnboarding& onboarding) {
  FirstKnifeUnlockChangeShopOnBoardingExtra& extra = onboarding.firstKnifeUnlockChangeExtra;
  // Both buttons stand in the same place, and ShowProgress() leaves one of them active. Without
  // the progress feature it is not called, and the continue button stays at scale 0, so only the
  // claim button is seen.
  extra.getRewardButton =
      ui::TextButton(content, "ContinueToShop", Localized("common.claim"), ui::kGreen)
          .Sized({620, 170})
          .At(ui::kBottom, {0, kButtonY})
          .Pulsing(0.04f)
          .OnClick(onboarding, &ShopOnboarding::OnClickGetReward);
  extra.continueButton = ui::TextButton(content, "ContinueToMenu", Localized("common.continue"))
                             .At(ui::kBottom, {0, kButtonY})
                             .Scaled(0)
                             .OnClick(onboarding, &ShopOnboarding::OnClickContinue);
  extra.continueButton->SetEnabled(false);
}

void AddOnboarding(GameScene& scene) {
  const auto screen = ui::ScreenCanvas("ShopOnboarding", gameplay::order::kPopup).Disabled();
  auto& onboarding = screen.Add<ShopOnboarding>();
  screen.Add<IconGenerationManager>();
  onboarding.myCanvas = screen;
  ui::Backdrop(screen);

  const auto content = ui::Node(screen, "Content");
  FirstKnifeUnlockChangeShopOnBoardingExtra& extra = onboarding.firstKnifeUnlockChangeExtra;
  extra.sunshineObject = AddSunshine(content).At({0, kKnifeY});
  const auto knife = ui::Picture(content, "Knife", {}, kKnifeSize).At({0, kKnifeY}).Bobbing();
  ui::Sparkles(knife);
  ShowFreeKnifeIn(knife, onboarding);
  extra.knifeIconObject = knife;
  // Inside the content, so that it pops in and closes with the panel.
  if (FirstKnifeUnlockChangeManager::IsFeatureActive()) AddProgress(scene, content, onboarding);

  const auto header = ui::Title(content, "").FontSize(116).Sized({960, 160});
  extra.headerText = header;
  extra.localizationText = header.Add<core::LocalizationUIText>();
  extra.localizationText->key = "shop.new_knife";
  const Handle<Object> confetti = ui::ConfettiRain(screen).Hidden();
  // A gift is unlocked before the panel opens, so ownership tells it, with confetti, from a mere
  // showing of progress, without.
  onboarding.onOpening.Add(confetti,
                           [confetti] { confetti->SetActive(ShopOnboarding::IsRewardedBefore()); });
  AddButtons(content, onboarding);

  onboarding.myAnimator = screen.Add<Animator>(PopIn("Content"));
  // Open() enables it in the made-over look alone; the classic panel appears at full size at once.
  onboarding.myAnimator->SetEnabled(false);

  // Both checks hear the same event, but OpensAtGameStart() lets only one of them go on.
  core::Listen(Events().OnGameInitialized, onboarding, &ShopOnboarding::CheckIfEligible);
  core::Listen(Events().OnGameInitialized, onboarding, &ShopOnboarding::CheckIfEligibleOnGameStart);
}

void AddGoldSkinPopup(GameScene& scene) {
  const auto screen = ui::ScreenCanvas("GoldSkinPopup", gameplay::order::kPopup + 1).Hidden();
  auto& popup = screen.Add<GoldSkinPopup>();
  ui::Dimmer(screen);

  const auto panel = ui::Panel(screen, "Panel").Centered({860, 1120});
  panel.Add<Animator>(PopIn(""));
  ui::Title(panel, Localized("shop.gold.title"), ui::kOrange);
  const auto stage = ui::Box(panel, "Stage", ui::kInk, 48).Sized({760, 620}).At({0, 150});
  ui::Rays(stage, 640, ui::kGold.WithAlpha(0.4f));
  popup.skinImage = ui::Picture(stage, "Skin", {}, 520).Bobbing();
  ui::Sparkles(stage, ui::kGold);

  const auto watch =
      ui::VideoButton(panel, "WatchGold", Localized("shop.gold.get")).At(ui::kBottom, {0, 260});
  popup.rvButton = screens::AddRVButton(watch, "gold_skin");
  ui::LinkButton(panel, "NoThanksGold", Localized("common.no_thanks"))
      .At(ui::kBottom, {0, 100})
      .OnClick(popup, &GoldSkinPopup::Close);

  // The listener sits under the scene's managers and not on the popup, whose object is inactive
  // while closed.
  auto& listener = scene.managers.AddChild("GoldSkins")
                       .Add<ShopEventListener>(Shared<ShopAssets>().onItemUnlocked);
  listener.delay = kGoldOfferDelay;
  listener.OnRaiseShopItem.Add(popup, &GoldSkinPopup::Open);
}

}  // namespace

void BuildKnifeGifts(GameScene& scene) {
  AddOnboarding(scene);
  // Decided once, when the scene is built. Open() asks the setting again, so an offer turned off
  // later does not appear.
  if (Remote().GoldSkinConfig.enabled) AddGoldSkinPopup(scene);
}

}  // namespace dorvent::shop
