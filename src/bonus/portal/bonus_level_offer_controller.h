/*
 * Holds the state of one offer: flags that shut out a second offer, a second video request and an
 * offer right after the coin level, together with the landing callback that waits for the answer.
 * The scene's builder fills the public handles.
 */
#pragma once

#include "bonus/portal/bonus_level_persistence_controller.h"
#include "core/managers/singleton_mb.h"
#include "corvane/analytics_provider.h"
#include "services/bonus_services.h"

namespace dorvent::gameplay {
class LevelGeneration;
}

namespace dorvent::bonus {

class BonusLevelOfferScreen;

/// At every second finish of a level whose portal was passed by, offers its coin level for a
/// video before the knife lands.
class BonusLevelOfferController final : public core::SingletonMB<BonusLevelOfferController>,
                                        public services::BonusLevelOfferService {
 public:
  static constexpr const char* YesRvTag = "BonusLevelOffer_yes";
  static constexpr const char* kCountProperty = "count";
  static inline const corvane::AnalyticsProviders AnalyticsProviders = {
      corvane::AnalyticsProvider::GameAnalytics, corvane::AnalyticsProvider::OstrelAnalytics,
      corvane::AnalyticsProvider::AppAnalytics};

  Promise TryShowOffer(int playerLevel, Action noCallback) override;
  void OnYesClicked();
  void OnNoClicked();
  void OnBonusLevelUsed();
  void HideOffer();
  void OnYesInternal();

  /// Of the look that is on now.
  BonusLevelOfferScreen& CurrentBonusLevelOfferScreen() const;
  bool IsOfferShowing() const { return isOfferShowing; }
  bool IsBonusLevelInProgress() const { return bonusLevelInProgress; }

  Handle<BonusLevelOfferScreen> bonusLevelOfferScreen;
  Handle<BonusLevelOfferScreen> uiMakeoverBonusLevelOfferScreen;
  Handle<Object> playerHolder;
  Handle<gameplay::LevelGeneration> levelGeneration;
  BonusLevelPersistenceController persistenceController;

 private:
  void OnStart() override;
  void OnDisable() override;

  bool isOfferShowing = false;
  // Set by an acceptance and cleared by the next TryShowOffer that finds no offer showing.
  bool bonusLevelInProgress = false;
  // True from the tap on yes until the video's result.
  bool waitingForVideo = false;
  // Filled as an offer goes up, then run by a refusal or cleared by an acceptance.
  Action noCallback;
};

}  // namespace dorvent::bonus
