#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
class LocalizationUIText;
}

namespace dorvent::shop {

/// The widgets of the free knife's panel that its progress variant changes.
struct FirstKnifeUnlockChangeShopOnBoardingExtra {
  Handle<core::LocalizationUIText> localizationText;
  Handle<ui::Text> headerText;
  Handle<Object> sunshineObject;
  Handle<Object> knifeIconObject;
  Handle<ui::Button> getRewardButton;
  /// At scale 0 and disabled, until it is needed.
  Handle<ui::Button> continueButton;
};

/// The panel that gives a new player a knife, and leads them to the shop.
class ShopOnboarding final : public Component {
 public:
  /// What is given: a run-time ID, or in the shop of categories one authored ID for each.
  static std::vector<int> FreeItemIds();

  /// For the plain classic look: gives the knife one level before `unlockLevel`.
  void CheckIfEligible();
  /// For the made-over look and the progress variant. It acts once in a scene.
  void CheckIfEligibleOnGameStart();
  void OnExitAvatarTutorialScreen() { CheckIfEligibleOnGameStart(); }
  static void UnlockFreeKnife();
  static bool IsRewardedBefore();
  void OnClickGetReward();
  void OnClickContinue();

  Handle<ui::Canvas> myCanvas;
  Handle<Animator> myAnimator;
  FirstKnifeUnlockChangeShopOnBoardingExtra firstKnifeUnlockChangeExtra;
  int unlockLevel = 5;
  /// The panel is about to be seen.
  Callbacks<> onOpening;

 private:
  void ShowProgress(bool isKnifeReached);
  void Open();
  void Close();

  bool _isInitializedBefore = false;
};

/// The piggy bank's level gives no knife and shows no progress.
bool IsPiggybankLevelLoaded();

}  // namespace dorvent::shop
