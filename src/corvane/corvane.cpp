/*
 * Forwards the game's static calls to the shared StandIn, whose parts do the work: adverts, screen
 * slots, store, analytics and debug menu. Little is decided here beyond converting arguments and
 * choosing which part answers. Callbacks arrive already bound to their owners by the templates in
 * the header, so these functions only pass them on.
 */
#include "corvane/corvane.h"

#include "corvane/stand_in.h"
#include "engine/scene/screen.h"
#include "platform/log.h"

namespace dorvent::corvane {
namespace {

StandIn& Sdk() {
  return Shared<StandIn>();
}

}  // namespace

bool Corvane::IsInitFinished() {
  return Sdk().initialized();
}

Callbacks<>& Corvane::InitFinished() {
  return Sdk().OnInitFinished;
}

void Corvane::UnSubscribeOnInitFinishedEvent(const Owner& owner) {
  InitFinished().RemoveAllOf(owner);
}

// Before initialisation this gives null without touching the cohort, so GetItemOrDefault returns
// plain defaults and the class does not count as taken.
const Json* Corvane::FindItem(std::string_view className) {
  return IsInitFinished() ? Sdk().cohort.TakeItem(className) : nullptr;
}

const std::string& Corvane::GetCohortName() {
  return Sdk().cohort.name();
}

const OstrelSettings& Corvane::Settings() {
  return Sdk().settings;
}

bool Corvane::IsChinaApp() {
  return Settings().chinaApp;
}

// Banners and rectangles get this same answer. ShowInterstitial makes its own checks, such as the
// quiet time after an advert, so a request may still show nothing when this is true.
bool Corvane::IsInterstitialAvailable() {
  return Sdk().CanAdvertise();
}

void Corvane::RequestInterstitial(Callbacks<> onComplete, bool ignoreConditions,
                                  std::string_view placement) {
  Sdk().adverts.ShowInterstitial(std::move(onComplete), ignoreConditions, placement);
}

Callbacks<const Action&>& Corvane::OnOfflineInterstitial() {
  return Shared<StandIn>().adverts.OnOfflineInterstitial;
}

bool Corvane::IsRewardedVideoAvailable() {
  return Sdk().adverts.IsVideoAvailable();
}

void Corvane::RequestRewardedVideo(Callbacks<bool> onComplete, std::string_view placement) {
  Sdk().adverts.ShowVideo(std::move(onComplete), placement);
}

Callbacks<bool>& Corvane::RewardedVideoLoaded() {
  return Sdk().adverts.OnVideoLoaded;
}

void Corvane::UnSubscribeOnRewardedVideoLoaded(const Owner& owner) {
  RewardedVideoLoaded().RemoveAllOf(owner);
}

void Corvane::OnRewardedVideoButtonShown(std::string_view rewardedType) {
  TrackCustomEvent("rv_button_shown", Json::Object({{"placement", rewardedType}}));
}

bool Corvane::IsBannerAvailable() {
  return Sdk().CanAdvertise();
}

// Only records the wish, so repeated calls change nothing and one HideBanner undoes them all.
void Corvane::ShowBanner() {
  Sdk().slots.bannerWanted = true;
}

void Corvane::HideBanner() {
  Sdk().slots.bannerWanted = false;
}

bool Corvane::IsMrecAvailable() {
  return Sdk().CanAdvertise();
}

void Corvane::ShowMrec(float x, float y, std::string_view tag) {
  // The caller measures y down from the top, the slot up from the bottom: on a screen 1920 pixels
  // high, y = 500 becomes 1420. The height is that at the time of the call.
  const Vec2 screenPoint(x, static_cast<float>(Screen::Size().y) - y);
  // Replaces any earlier wish, so a second call moves the rectangle and changes its tag without a
  // HideMrec between.
  Sdk().slots.rectangleWanted = {screenPoint, std::string(tag)};
}

void Corvane::HideMrec() {
  Sdk().slots.rectangleWanted.reset();
}

void Corvane::ShowCrossPromo() {
  Sdk().slots.crossPromoWanted = true;
}

void Corvane::HideCrossPromo() {
  Sdk().slots.crossPromoWanted = false;
}

Callbacks<>& Corvane::OnCrossPromoShown() {
  return Sdk().slots.OnCrossPromoShown;
}

bool Corvane::IsIAPEnabled() {
  return Settings().iapEnabled;
}

void Corvane::RegisterPurchaseDelegate(PurchaseListener& listener) {
  Sdk().store.Register(listener);
}

void Corvane::UnregisterPurchaseDelegate(PurchaseListener& listener) {
  Sdk().store.Unregister(listener);
}

// The listener is registered before the purchase starts, so that it hears the outcome. It stays
// registered afterwards; the caller unregisters it when it is done.
void Corvane::Purchase(std::string_view productId, PurchaseListener* listener) {
  if (listener) RegisterPurchaseDelegate(*listener);
  Sdk().store.Purchase(productId);
}

void Corvane::RestorePurchases() {
  Sdk().store.Restore();
}

std::optional<ProductInfo> Corvane::GetProduct(std::string_view productId) {
  return Sdk().store.Find(productId);
}

std::string Corvane::GetLocalizedProductPrice(std::string_view productId) {
  // Read from the settings, not from the store, so a price can be shown whatever state the store
  // is in.
  const ProductInfo* product = Settings().FindProduct(productId);
  return product ? product->PriceText() : "";
}

// Checks the spelling only, not whether such a product exists: "no_ads.1" passes, while "NoAds"
// fails on its capitals and an empty id fails outright.
bool Corvane::IsValidProductId(std::string_view productId) {
  return !productId.empty() &&
         productId.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._") == productId.npos;
}

bool Corvane::AreAdsRemoved() {
  return Sdk().store.AreAdsRemoved();
}

void Corvane::TrackCustomEvent(std::string_view eventName, const Json& eventProperties,
                               std::string_view type,
                               const AnalyticsProviders& analyticsProviders) {
  Sdk().analytics.Track(eventName, eventProperties, type, analyticsProviders);
}

void Corvane::OnGameStarted(std::string_view levelNumber, const Json& eventProperties) {
  Sdk().analytics.TrackGameStarted(levelNumber, eventProperties);
}

void Corvane::OnGameFinished(bool levelComplete, int score, std::string_view levelNumber,
                             const Json& eventProperties) {
  Sdk().analytics.TrackGameFinished(levelComplete, score, levelNumber, eventProperties);
}

void Corvane::TrackNoAdsClick() {
  TrackCustomEvent("no_ads_click");
}

// The count does not belong to an instance, so this is answered without reaching for the StandIn.
int Corvane::GamesPlayed() {
  return Analytics::GamesPlayed();
}

void Corvane::AnswerGdprApplicability(Callbacks<bool> callback) {
  // The callback is copied into the deferred action because the parameter is gone by the time it
  // runs. The setting is read then too, not at the time of the request.
  Sdk().Later([callback] { callback.Invoke(Settings().gdprApplies); });
}

void Corvane::ShowGDPRSettings() {
  Sdk().analytics.AskForConsent();
}

void Corvane::ShowCohortDebugMenu() {
  Sdk().debugMenu.Show();
}

void Corvane::SetDebugMenuButton(const Owner& owner, std::string name, std::string text,
                                 Action onClick) {
  // The entry keeps the owner's lifetime rather than the owner, so the menu can tell when the
  // button has to go.
  Sdk().debugMenu.SetButton(
      {owner.lifetime(), std::move(name), std::move(text), std::move(onClick)});
}

// LogDebug("ads", "load", "ok") writes "[Corvane ads] [load] ok".
void Corvane::LogDebug(std::string_view module, std::string_view tag, std::string_view line) {
  Log("[Corvane {}] [{}] {}", module, tag, line);
}

}  // namespace dorvent::corvane
