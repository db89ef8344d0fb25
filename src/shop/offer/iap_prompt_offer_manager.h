#pragma once

#include <string_view>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "services/screen_services.h"
#include "services/shop_services.h"
#include "shop/offer/iap_prompt_offer_timer.h"

namespace dorvent::core {
struct IAPPromptOfferConfig;
}

namespace dorvent::shop {

class IAPPromptOfferBadgeController;
class IAPPromptOfferPageController;

inline constexpr std::string_view kBundleProductId = "com.keldaworks.dorvent.specialnoads";

/// Decides when the store bundle is offered: for a short window, and again after a cooldown. It
/// opens by itself once in each window, as a popup on the menu or as a full page after a win, and
/// then waits behind a badge. It is only in the scene while it is switched on.
class IAPPromptOfferManager final : public core::SingletonMB<IAPPromptOfferManager>,
                                    public services::PromptOfferService,
                                    public services::PromptOfferBadgeService {
 public:
  static const core::IAPPromptOfferConfig& Config();
  /// The next chance must open the offer by itself. It is stored.
  static bool OfferForceShowNeed();
  static void SetOfferForceShowNeed(bool needed);

  bool IsFullPageActive() const override;
  bool IsPopupDue() const override;
  /// The player has come far enough.
  bool IsNeedToAppear() const;
  bool IsOfferActive() const { return OfferStayTimer.IsActive(); }
  bool IsCooldownActive() const { return CooldownTimer.IsActive(); }
  bool isGameStarted() const { return isGameStarted_; }
  /// The full page has been opened after this scene's win.
  bool isOfferShowing() const { return _isOfferShowing; }
  const IAPPromptOfferTimer& window() const { return OfferStayTimer; }

  /// Brings the schedule up to date and shows what is due. It runs through once in a scene.
  void Setup();
  void ShowOffer();
  /// Only within a window that has been shown.
  void ShowBadge(bool active) override;
  void TryShowOfferEndScreen(int level, Action noCallback) override;
  /// Lets the end of the level go on, if it waits for the page.
  void OnPageClosed();
  /// Ends the window now.
  void StartCooldown();

  void OnGameStarted();
  // For the menu's other screens, which have the right of way.
  void OnAvatarScreen();
  void OnExitAvatarScreen();
  void OnExitFirstKnifeUnlockProgressScreen();
  void OnExitCommunityEventsPopup();

  Handle<Object> playerHolderTransform;
  Handle<IAPPromptOfferPageController> pageController;
  Handle<IAPPromptOfferBadgeController> badgeController;

 private:
  /// Despite its name, true if the bundle cannot be sold. It reports why.
  bool IsIAPAvailable();
  /// False if none is stored.
  bool LoadWindow();
  void StartWindow(TimeSpan length);
  void StartNextOffer();
  void StopKnife();

  IAPPromptOfferTimer OfferStayTimer;
  IAPPromptOfferTimer CooldownTimer;
  /// Those who wait for the full page to close; empty unless it is open after a win.
  std::vector<Action> offerNoCallbacks_;
  bool isGameStarted_ = false;
  bool _isOfferShowing = false;
  bool _isInitializedBefore = false;
};

}  // namespace dorvent::shop
