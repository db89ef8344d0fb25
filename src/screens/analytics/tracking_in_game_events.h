/*
 * Gives each thing worth reporting a method of its own, so that events and buttons can be bound to
 * it directly. Most of these only pass a fixed name to Track; the shop adds the player's state
 * through TrackShop, and both endings of a level meet in ReportFinish. The cause of death and the
 * end multiplier are kept here between calls, because they are set apart from the event that
 * reports them.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "corvane/analytics_provider.h"
#include "engine/data/json.h"
#include "services/screen_services.h"

namespace dorvent::screens {

/// The analytics of a level and of the main interface. BuildAnalytics binds the game's events; the
/// builder of a screen binds its own buttons.
class TrackingInGameEvents final : public core::SingletonMB<TrackingInGameEvents>,
                                   public services::TrackingService {
 public:
  // Only stored. It is sent by the next OnLevelFailed, so it has to be set before that.
  void SetDeathCause(std::string cause) override { DeathCause = std::move(cause); }
  void SetEndMultiplier(int multiplier) override { EndMultiplier = multiplier; }

  void TrackLevelStarted();
  // A win passes its own cause, so one left from an earlier death, say before an extra life, does
  // not get into the report.
  void OnLevelCompletedSuccess() { ReportFinish(true, kNoDeath); }
  void OnLevelFailed() { ReportFinish(false, DeathCause); }
  void LevelCutPercentage(int value);
  void TrackRestartLevelClicked() { Track("restartClicked"); }

  void OnKnifeSelected(int id);
  void UnlockedKnivesTracking();
  void OpenShop() { TrackShop("openShop"); }
  void CloseShop() { TrackShop("closeShop"); }

  void TrackSettingsClciked() { Track("settingsClicked"); }
  void EnableSound();
  void DisableSound() { Track("disableSound"); }
  void EnableVibration() { Track("enableVibration"); }
  void DisableVibration() { Track("disableVibration"); }

  void TrackExtraLifeOffered() { Track("extraLifeOffered"); }
  void TrackExtraLifeDeclined() { Track("extraLifeDeclined"); }
  void OnPlayerClickedReviveRW() { Track("extraLifeWatched"); }

  void AcceptedExtraMoneyMultiplier() { Track("AcceptedExtraMoneyMultiplier"); }
  void DeclinedExtraMoneyMultiplier() { Track("DeclinedExtraMoneyMultiplier"); }
  void AcceptedExtraKnifeThrow() { Track("AcceptedExtraKnifeThrow"); }
  void DeclinedExtraKnifeThrow() { Track("DeclinedExtraKnifeThrow"); }
  void OnMeterRVClicked() { Track("MeterRVClicked"); }
  void OnMeterRVNOThanksClicked() { Track("MeterRVNoThanks"); }

 private:
  static constexpr std::string_view kNoDeath = "none";

  void Track(std::string_view name, const Json& properties = {});
  void TrackShop(std::string_view name);
  void ReportFinish(bool won, std::string_view cause);

  // These are references to the shared values and not copies, so a report sees the value as it is
  // when sent.
  core::IntValue& playerLeve = Values().playerLevel;
  core::IntValue& score = Values().mainScore;
  core::IntValue& knifeSelected = Values().selectedKnife;
  // Keeps the last cause set; nothing here puts it back to "none" between levels.
  std::string DeathCause{kNoDeath};
  int EndMultiplier = 1;
  corvane::AnalyticsProviders analyticsProviders{corvane::AnalyticsProvider::GameAnalytics,
                                                 corvane::AnalyticsProvider::ProductAnalytics,
                                                 corvane::AnalyticsProvider::OstrelAnalytics};
};

}  // namespace dorvent::screens
