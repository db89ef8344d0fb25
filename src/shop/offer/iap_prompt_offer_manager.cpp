/*
 * Keeps the offer's schedule: a window in which it can be opened, a cooldown, and a flag that says
 * it must still open by itself. Setup, reached from several menu events, loads the stored window
 * and then shows the badge, opens the popup, waits, or makes a new offer due. The full page is
 * opened by TryShowOfferEndScreen instead, which holds its callers' callbacks until OnPageClosed
 * runs them. The window and the flag are kept in the preferences, while the cooldown is worked out
 * from the window.
 */
#include "shop/offer/iap_prompt_offer_manager.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "engine/animation/tween.h"
#include "engine/scene/device.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"
#include "platform/preferences.h"
#include "screens/makeover/right_of_way.h"
#include "shop/offer/iap_prompt_offer_badge_controller.h"
#include "shop/offer/iap_prompt_offer_page_controller.h"

namespace dorvent::shop {
namespace {

constexpr std::string_view kWindowKey = "IAPOfferShow_Date";
constexpr std::string_view kForceShowKey = "IAPOffer_ForceShowNeed";
constexpr int kCooldownWrapHours = 60;
constexpr float kAfterCommunityPopupDelay = 0.5f;

TimeSpan CooldownLength() {
  return std::chrono::hours(IAPPromptOfferManager::Config().AppearanceInterval %
                            kCooldownWrapHours);
}

bool OfferShowDateExists() {
  return Prefs().HasKey(kWindowKey);
}

}  // namespace

const core::IAPPromptOfferConfig& IAPPromptOfferManager::Config() {
  return Remote().IAPPromptOfferConfig;
}

bool IAPPromptOfferManager::OfferForceShowNeed() {
  return Prefs().GetInt(kForceShowKey) == 1;
}

void IAPPromptOfferManager::SetOfferForceShowNeed(bool needed) {
  Prefs().SetInt(kForceShowKey, needed ? 1 : 0);
  Prefs().Save();
}

bool IAPPromptOfferManager::IsFullPageActive() const {
  return FeatureManager::Config().IAPPromptOfferV1_1.IsEnabled();
}

bool IAPPromptOfferManager::IsPopupDue() const {
  return OfferForceShowNeed() && !IsFullPageActive() && IsNeedToAppear();
}

bool IAPPromptOfferManager::IsNeedToAppear() const {
  // Popup mode asks for one level more. With a FirstTimeAppearance of 3, the full page is due from
  // a stored level of 2 and the popup from 3.
  const int playerLevel = SafeAdd(Values().playerLevel.Value, 1);
  return playerLevel >= SafeAdd(Config().FirstTimeAppearance, IsFullPageActive() ? 0 : 1);
}

void IAPPromptOfferManager::Setup() {
  if (!IsNeedToAppear() || _isInitializedBefore) return;
  const bool isPopup = !IsFullPageActive();
  // A quick player is under way before the shop is set up, and the popup would cover the run.
  if (isPopup &&
      (isGameStarted_ || screens::IsWheelLevelUnderWay() || screens::IsFeaturePopupDue()))
    return;
  if (IsIAPAvailable()) return;
  // Set only after the checks above, so a call that was turned away can be followed by one that
  // goes through.
  _isInitializedBefore = true;

  // Must come before IsOfferActive, which reads the timer that this fills.
  const bool hadWindow = LoadWindow();
  if (IsOfferActive()) {
    // Within a window, a cleared flag means that the offer has already opened, so only the badge
    // is left to show. If the flag is still set, the popup opens now, but the full page waits for
    // a win.
    if (!OfferForceShowNeed()) {
      if (!screens::IsPetInFront()) badgeController->ActivateBadge(true);
    } else if (isPopup) {
      ShowOffer();
    }
    return;
  }
  if (hadWindow) {
    // The cooldown is the finished window moved on by the cooldown's length, so it needs no entry
    // of its own in the preferences.
    CooldownTimer = OfferStayTimer;
    CooldownTimer.Add(CooldownLength());
    if (IsCooldownActive()) return;
  }
  SetOfferForceShowNeed(true);
  // In full page mode the window is not started here but when the page opens after a win, so that
  // none of it is spent waiting.
  if (!isPopup) return;
  StartNextOffer();
  ShowOffer();
}

void IAPPromptOfferManager::ShowOffer() {
  pageController->Prepare();
  pageController->Show();
}

void IAPPromptOfferManager::ShowBadge(bool active) {
  if (IsOfferActive() && !OfferForceShowNeed()) badgeController->ActivateBadge(active);
}

void IAPPromptOfferManager::TryShowOfferEndScreen(int /*level*/, Action noCallback) {
  const bool isOpen = !offerNoCallbacks_.empty();
  // _isOfferShowing is not reset once set, so the page opens this way at most once for each
  // manager.
  const bool isDue =
      !_isOfferShowing && IsFullPageActive() && IsNeedToAppear() && OfferForceShowNeed();
  if (!isOpen && !isDue) {
    if (noCallback) noCallback();
    return;
  }
  // Stored even if it is empty, because a list with entries is what marks the page as open. It
  // must be in place before the page is shown: with nothing to offer, ShowFullPageOffer calls
  // OnPageClosed at once.
  offerNoCallbacks_.push_back(std::move(noCallback));
  if (isOpen) return;

  if (!LoadWindow() || !IsOfferActive()) StartNextOffer();
  pageController->Prepare();
  _isOfferShowing = true;
  StopKnife();
  pageController->ShowFullPageOffer();
}

void IAPPromptOfferManager::OnPageClosed() {
  // The list is emptied before the callbacks run, so one that asks for the offer again does not
  // add to the list being walked.
  for (const Action& goOn : std::exchange(offerNoCallbacks_, {})) {
    if (goOn) goOn();
  }
}

void IAPPromptOfferManager::StartCooldown() {
  // Storing a window of no length ends the offer now, and lets a later scene work out its cooldown
  // from this moment.
  StartWindow(TimeSpan::zero());
  CooldownTimer.Active(CooldownLength());
}

void IAPPromptOfferManager::OnGameStarted() {
  isGameStarted_ = true;
  ShowBadge(false);
}

void IAPPromptOfferManager::OnAvatarScreen() {
  badgeController->ActivateBadge(false);
}

void IAPPromptOfferManager::OnExitAvatarScreen() {
  // While that service is present and no window was ever stored, the first offer is left to
  // another trigger, such as the closing of the progress screen.
  if (Find<services::FirstKnifeUnlockService>() && !OfferShowDateExists()) return;
  if (!screens::IsCommunityPopupDue()) Setup();
}

void IAPPromptOfferManager::OnExitFirstKnifeUnlockProgressScreen() {
  if (!screens::IsCommunityPopupDue()) Setup();
}

void IAPPromptOfferManager::OnExitCommunityEventsPopup() {
  DelayedCall(this, kAfterCommunityPopupDelay, [this] { Setup(); });
}

bool IAPPromptOfferManager::IsIAPAvailable() {
  if (!Corvane::IsIAPEnabled()) {
    object().SetActive(false);
    Corvane::LogDebug("IAP", "IAPOffer",
                      "IAP Prompt Offer is disabled because IAP is not enabled.");
    return true;
  }
  if (Corvane::Settings().FindProduct(kBundleProductId)) return false;
  LogError(
      "[NoAdsButton] You'll need to fill the 'IAP Prompt Offer Bundle Id' in order to use this "
      "component.");
  return true;
}

bool IAPPromptOfferManager::LoadWindow() {
  if (!OfferShowDateExists()) return false;
  OfferStayTimer.Load(Prefs().GetString(kWindowKey));
  return true;
}

void IAPPromptOfferManager::StartWindow(TimeSpan length) {
  OfferStayTimer.Active(length);
  Prefs().SetString(kWindowKey, OfferStayTimer.GetSaveData());
  Prefs().Save();
}

void IAPPromptOfferManager::StartNextOffer() {
  StartWindow(std::chrono::minutes(Config().OfferDuration));
}

void IAPPromptOfferManager::StopKnife() {
  const auto mover = playerHolderTransform->GetComponent<gameplay::KnifeMover>();
  mover->Stop();
  playerHolderTransform->GetComponent<gameplay::KnifeStopper>()->RemoveTouchListeners();
  // A kinematic body ignores gravity and forces, so physics does not move the knife on behind the
  // page.
  mover->myRigid->SetKinematic(true);
}

}  // namespace dorvent::shop
