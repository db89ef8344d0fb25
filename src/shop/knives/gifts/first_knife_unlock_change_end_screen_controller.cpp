/*
 * Shows the free knife filling up from one level's share to the next, with the percentage counting
 * along. OnCreate() notes the player's level and sets the starting fill, Show() runs both tweens
 * after a short delay, and Hide() gives the screen back to what the current look has beneath it.
 */
#include "shop/knives/gifts/first_knife_unlock_change_end_screen_controller.h"

#include "core/config/shop_configs.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "screens/makeover/ui_makeover_main_menu_controller.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"
#include "shop/knives/gifts/shop_onboarding.h"

namespace dorvent::shop {
namespace {

constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kClassicProgressY = 175;
constexpr float kClassicPercentageY = -60;

int PlayerLevel() {
  return Values().playerLevel.Value;
}

/// How far along the way to the knife that many won levels are, out of `whole`.
float ShareOf(int levels, float whole = 1) {
  const int unlockLevel = FirstKnifeUnlockChangeManager::Config().UnlockLevel;
  // With no level to reach, the way counts as done, which also avoids a division by zero. With an
  // unlock level of 5, 2 levels out of a whole of 100 give 40.
  if (unlockLevel <= 0) return whole;
  return std::clamp(whole * static_cast<float>(levels) / unlockLevel, 0.0f, whole);
}

void SetY(ui::Rect& rect, float y) {
  rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

}  // namespace

void FirstKnifeUnlockChangeEndScreenController::Show(bool isSuccess) {
  const bool madeOver = core::IsUIMakeoverActive();
  SetY(*parentProgressRect, madeOver ? 0 : kClassicProgressY);
  if (!madeOver) SetY(*percentageTextParentRect, kClassicPercentageY);
  sunshineImage->object().SetActive(isSuccess);
  SetShown(true);

  // The level may have gone up since OnCreate(), and then the one before it is meant. Created at
  // level 3 with an unlock level of 5, the panel goes from 40 to 60 percent, whether it is shown
  // at level 3 or already at 4.
  const int won = PlayerLevel() == _cachedPlayerLevel ? PlayerLevel() : SafeAdd(PlayerLevel(), -1);
  const auto showPercentage = [this](float percent) {
    percentageText->SetText(std::to_string(TruncateToInt(percent)));
  };
  const float from = ShareOf(SafeAdd(won, -1), 100);
  showPercentage(from);
  DelayedCall(this, kFillDelay, [=, this] {
    core::RequestSound("multiplier");
    ui::TweenFill(*fillImage, ShareOf(won), kFillSeconds);
    TweenBetween<float>(this, from, ShareOf(won, 100), kFillSeconds, showPercentage);
  });
}

void FirstKnifeUnlockChangeEndScreenController::Hide() {
  SetShown(false);
  const auto makeover = screens::UIMakeoverManager::Instance();
  if (!core::IsUIMakeoverActive()) {
    if (!IsPiggybankLevelLoaded()) screens::PromoHelper::Show();
  } else if (IsPiggybankLevelLoaded()) {
    makeover->mainMenuController->restartCanvas->SetEnabled(true);
  } else {
    // The counterpart of OnFullScreenPageOpen() in ShopOnboarding::Open().
    makeover->OnFullScreenPageClose();
  }
}

void FirstKnifeUnlockChangeEndScreenController::OnCreate() {
  _cachedPlayerLevel = PlayerLevel();
  // One level behind, so that the fill starts where Show() starts its percentage: 2/5 at level 3.
  fillImage->fillAmount = ShareOf(SafeAdd(PlayerLevel(), -1));
  percentageText->SetText("0");
}

void FirstKnifeUnlockChangeEndScreenController::SetShown(bool shown) {
  myCanvas->SetEnabled(shown);
  parentProgressRect->object().parent()->SetActive(shown);
}

}  // namespace dorvent::shop
