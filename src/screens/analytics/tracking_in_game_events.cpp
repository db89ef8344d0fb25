/*
 * Turns what happens in a level into analytics calls. The start and the finish of a level go
 * straight to Corvane's own game calls, while everything else passes through Track, which adds the
 * list of providers. Level, score and knife are read at the moment of sending.
 */
#include "screens/analytics/tracking_in_game_events.h"

#include "core/config/remote_configuration.h"
#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "services/progression_services.h"

namespace dorvent::screens {

void TrackingInGameEvents::TrackLevelStarted() {
  Corvane::OnGameStarted(std::to_string(playerLeve.Value),
                         Json::Object({{"skin", knifeSelected.Value}, {"coins", score.Value}}));
  OnKnifeSelected(knifeSelected.Value);
  UnlockedKnivesTracking();
  // Without this, a multiplier of 5 from one level would also be reported for the next if that one
  // sets none.
  EndMultiplier = 1;
}

void TrackingInGameEvents::LevelCutPercentage(int value) {
  Track("levelCutPercentage", Json::Object({{"percent", value}}));
}

void TrackingInGameEvents::OnKnifeSelected(int id) {
  Track("KnifeSelected", Json::Object({{"level_number", playerLeve.Value},
                                       {"game_count", Corvane::GamesPlayed()},
                                       {"new_skin", id}}));
}

void TrackingInGameEvents::UnlockedKnivesTracking() {
  Track("UnlockedKnives", Json::Object());
}

void TrackingInGameEvents::EnableSound() {
  Track("enableSound", Json::Object({{"volume", 1}}));
}

void TrackingInGameEvents::Track(std::string_view name, const Json& properties) {
  // Custom events from this class all pass here, so a change of providers needs no change in the
  // callers.
  Corvane::TrackCustomEvent(name, properties, {}, analyticsProviders);
}

void TrackingInGameEvents::TrackShop(std::string_view name) {
  Track(name, Json::Object({{"level_number", playerLeve.Value},
                            {"game_count", Corvane::GamesPlayed()},
                            {"current_skin", knifeSelected.Value},
                            {"coins", score.Value}}));
}

void TrackingInGameEvents::ReportFinish(bool won, std::string_view cause) {
  // The rank comes from the saved preferences, and the configured start rank stands in until one
  // has been saved.
  const int rank = Prefs().GetInt(services::kWorldRankKey, Remote().WorldRankConfig.startRank);
  Corvane::OnGameFinished(won, score.Value, std::to_string(playerLeve.Value),
                          Json::Object({{"end_of_level_multiplier", EndMultiplier},
                                        {"coins", score.Value},
                                        {"world_rank", rank},
                                        {"death_cause", cause}}));
}

}  // namespace dorvent::screens
