#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/analytics_provider.h"
#include "corvane/purchase_listener.h"
#include "corvane/remote_item.h"
#include "engine/async/callbacks.h"

namespace dorvent::corvane {

/// The publisher's SDK, as the game sees it. StandIn is what answers.
///
/// Every callback is given with its owner, as to Callbacks::Add: a method of the owner or any
/// function. It is dropped if the owner is destroyed first.
///
///   Corvane::ShowInterstitial(this, &AddsManager::InterstitialComplete, true, "game_end");
///   Corvane::ShowRewardedVideo(this, [this](bool watched) { Pop(watched); }, "RewardBubbleRV");
class Corvane final {
 public:
  // Start-up and remote configuration.

  /// Calls back at once if the SDK has finished initialising, otherwise when it does. It always
  /// does, offline too.
  template <class T, class Callback>
  static void SubscribeOnInitFinishedEvent(T&& owner, Callback callback) {
    if (IsInitFinished()) {
      Bind<>(owner, std::move(callback)).Invoke();
    } else {
      InitFinished().Add(owner, std::move(callback));
    }
  }
  static void UnSubscribeOnInitFinishedEvent(const Owner& owner);

  /// The class's defaults, overlaid with what the cohort delivers once the SDK is initialised.
  template <RemoteItem T>
  static T GetItemOrDefault() {
    T item;
    if (const Json* delivered = FindItem(T::kName)) FieldVisitor::Fill(*delivered, item);
    return item;
  }

  /// Empty if the player is in none.
  static const std::string& GetCohortName();
  static const OstrelSettings& Settings();
  static bool IsChinaApp();

  // Full-screen adverts. Each request calls back exactly once, in a later frame, also when nothing
  // was shown. Game time stands still while one is up.

  static bool IsInterstitialAvailable();
  /// Unless its conditions are ignored, none is shown soon after another advert.
  template <class T, class Callback>
  static void ShowInterstitial(T&& owner, Callback onComplete, bool ignoreConditions = false,
                               std::string_view interstitialType = {}) {
    RequestInterstitial(Bind<>(owner, std::move(onComplete)), ignoreConditions, interstitialType);
  }

  /// A subscriber takes over the interstitials that fall due while offline, and must call the
  /// action that it is given once, in a later frame.
  static Callbacks<const Action&>& OnOfflineInterstitial();

  static bool IsRewardedVideoAvailable();
  /// `onComplete` takes true only if the video was watched to its end.
  template <class T, class Callback>
  static void ShowRewardedVideo(T&& owner, Callback onComplete,
                                std::string_view rewardedType = {}) {
    RequestRewardedVideo(Bind<bool>(owner, std::move(onComplete)), rewardedType);
  }

  /// Called with the new answer whenever that of IsRewardedVideoAvailable changes.
  template <class T, class Callback>
  static void SubscribeOnRewardedVideoLoaded(T&& owner, Callback callback) {
    RewardedVideoLoaded().Add(owner, std::move(callback));
  }
  static void UnSubscribeOnRewardedVideoLoaded(const Owner& owner);
  static void OnRewardedVideoButtonShown(std::string_view rewardedType);

  // Adverts that share the screen. Once asked for, each is up whenever it is available, across
  // scene loads, until it is hidden.

  /// In canvas units, from the bottom of the safe area.
  static constexpr float kBannerHeight = 150;
  static bool IsBannerAvailable();
  static void ShowBanner();
  static void HideBanner();

  static bool IsMrecAvailable();
  /// The medium rectangle, centred on a point in pixels from the screen's top left.
  static void ShowMrec(float x, float y, std::string_view tag);
  static void HideMrec();

  static void ShowCrossPromo();
  static void HideCrossPromo();
  /// Raised each time the cross-promotion comes up.
  static Callbacks<>& OnCrossPromoShown();

  // The store.

  static bool IsIAPEnabled();
  /// A listener that comes after the store's initialisation is told of it within this call.
  static void RegisterPurchaseDelegate(PurchaseListener& listener);
  static void UnregisterPurchaseDelegate(PurchaseListener& listener);
  /// Every listener hears once, in a later frame, how it ended. `listener` is registered first.
  static void Purchase(std::string_view productId, PurchaseListener* listener = nullptr);
  static void RestorePurchases();
  static std::optional<ProductInfo> GetProduct(std::string_view productId);
  /// Empty for an unknown product.
  static std::string GetLocalizedProductPrice(std::string_view productId);
  static bool IsValidProductId(std::string_view productId);
  /// Whether a product that ends banners and interstitials has been bought.
  static bool AreAdsRemoved();

  // Analytics. Properties are a Json object, or null for none.

  static void TrackCustomEvent(std::string_view eventName, const Json& eventProperties = {},
                               std::string_view type = {},
                               const AnalyticsProviders& analyticsProviders = {});
  /// Also counts a game as played.
  static void OnGameStarted(std::string_view levelNumber, const Json& eventProperties = {});
  static void OnGameFinished(bool levelComplete, int score, std::string_view levelNumber,
                             const Json& eventProperties = {});
  static void TrackNoAdsClick();
  /// Over all runs.
  static int GamesPlayed();

  // Privacy and debugging.

  /// `callback` takes whether the consent rules apply to this player, in a later frame.
  template <class T, class Callback>
  static void RequestGdprApplicability(T&& owner, Callback callback) {
    AnswerGdprApplicability(Bind<bool>(owner, std::move(callback)));
  }
  static void ShowGDPRSettings();

  static void ShowCohortDebugMenu();
  /// Puts a button of the game's own in that menu, or replaces the one of that name, for as long
  /// as the owner lives. A click closes the menu first.
  static void SetDebugMenuButton(const Owner& owner, std::string name, std::string text,
                                 Action onClick);
  /// A line in the SDK's debug log.
  static void LogDebug(std::string_view module, std::string_view tag, std::string_view line);

 private:
  template <class... Args, class T, class Callback>
  static Callbacks<Args...> Bind(T& owner, Callback callback) {
    Callbacks<Args...> bound;
    if constexpr (requires { callback.target_type(); }) {
      if (!callback) return bound;  // A std::function may be empty.
    }
    bound.Add(owner, std::move(callback));
    return bound;
  }

  static bool IsInitFinished();
  static Callbacks<>& InitFinished();
  static Callbacks<bool>& RewardedVideoLoaded();
  static const Json* FindItem(std::string_view className);
  static void RequestInterstitial(Callbacks<> onComplete, bool ignoreConditions,
                                  std::string_view placement);
  static void RequestRewardedVideo(Callbacks<bool> onComplete, std::string_view placement);
  static void AnswerGdprApplicability(Callbacks<bool> callback);
};

}  // namespace dorvent::corvane

namespace dorvent {
using corvane::Corvane;
}  // namespace dorvent
