#include "shop/knives/gifts/build_knife_gifts.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localization_ui_text.h"
#include "core/localization/localized.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "shop/knives/gifts/first_knife_unlock_change_end_screen_controller.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"
#include "shop/knives/gifts/shop_onboarding.h"
#include "shop/knives/knife_shop.h"
#include "shop/knives/views/icon_generator.h"

namespace dorvent::shop {
namespace {

constexpr float kKnifeSize = 680;
constexpr float kKnifeY = 175;
constexpr float kButtonY = 400;
const Color kSunshine = ui::kGold.WithAlpha(0.24f);

/// Once the panel opens, gives the image a large picture of the free knife, or of its first part.
void ShowFreeKnifeIn(Handle<ui::Image> image, ShopOnboarding& onboarding) {
  onboarding.onOpening.Add(image, [image] {
    const auto shop = Find<KnifeShop>();
    const ShopItemPtr item = shop ? shop->GetItemById(ShopOnboarding::FreeItemIds()[0]) : nullptr;
    if (!item) return;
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
  const auto holder = ui::Node(canvas, "Holder").Centered({}).At({0, lift}).Hidden();

  const auto knife = ui::Node(holder, "Knife").Centered(Vec2(kKnifeSize));
  controller.parentProgressRect = knife;
  controller.sunshineImage = AddSunshine(knife).Hidden();
  ui::Glow(knife, 1000, kWhite.WithAlpha(0.3f));
  ShowFreeKnifeIn(ui::Picture(knife, "Empty", {}, kKnifeSize).Silhouette(ui::kInk), onboarding);
  controller.fillImage =
      ui::Picture(knife, "Filled", {}, kKnifeSize).Filled(ui::Image::Fill::FromBottom, 0);
  ShowFreeKnifeIn(controller.fillImage, onboarding);

  const auto percent = ui::Node(knife, "Percent").Centered({400, 150}).At(ui::kBottom, {0, -60});
  controller.percentageTextParentRect = percent;
  controller.percentageText = ui::Label(percent, "Number", "", 130)
                                  .Colored(ui::kGold)
                                  .Aligned(TextAlign::Right)
                                  .Stretched({-40, 0, 160, 0});
  ui::Label(percent, "Sign", "%", 90).Colored(ui::kGold).Sized({110, 130}).At({104, -12});

  auto& manager = scene.AddManager<FirstKnifeUnlockChangeManager>("FirstKnifeUnlockChange");
  manager.endScreenController = controller;
}

void AddButtons(Object& content, ShopOnboarding& onboarding) {
  FirstKnifeUnlockChangeShopOnBoardingExtra& extra = onboarding.firstKnifeUnlockChangeExtra;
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
  if (FirstKnifeUnlockChangeManager::IsFeatureActive()) AddProgress(scene, content, onboarding);

  const auto header = ui::Title(content, "").FontSize(116).Sized({960, 160});
  extra.headerText = header;
  extra.localizationText = header.Add<core::LocalizationUIText>();
  extra.localizationText->key = "shop.new_knife";
  const Handle<Object> confetti = ui::ConfettiRain(screen).Hidden();
  onboarding.onOpening.Add(confetti,
                           [confetti] { confetti->SetActive(ShopOnboarding::IsRewardedBefore()); });
  AddButtons(content, onboarding);

  const auto popIn = AnimationClip(0.4f).Scale("Content", {{0, 0.6f}, {0.4f, 1, Ease::OutBack}});
  onboarding.myAnimator = screen.Add<Animator>(AnimatorController().State("Open", popIn));
  onboarding.myAnimator->SetEnabled(false);

  core::Listen(Events().OnGameInitialized, onboarding, &ShopOnboarding::CheckIfEligible);
  core::Listen(Events().OnGameInitialized, onboarding, &ShopOnboarding::CheckIfEligibleOnGameStart);
}

}  // namespace

void BuildKnifeGifts(GameScene& scene) {
  AddOnboarding(scene);
}

}  // namespace dorvent::shop
