#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "corvane/analytics_provider.h"
#include "engine/data/json.h"

namespace dorvent::corvane {

class StandIn;

/// Records events as JSON lines in the data folder, unless the player has declined.
class Analytics final {
 public:
  static constexpr std::string_view kFile = "analytics.jsonl";
  /// A full file becomes this one, so the two hold the latest events in twice the limit.
  static constexpr std::string_view kOlderFile = "analytics.older.jsonl";
  static constexpr std::size_t kFileLimit = 256 << 10;

  explicit Analytics(StandIn& sdk) : sdk_(sdk) {}

  void Track(std::string_view name, const Json& properties, std::string_view type = {},
             const AnalyticsProviders& providers = {});
  /// Sent as "game_start", with "level_number" among the properties.
  void TrackGameStarted(std::string_view level, const Json& properties);
  /// Sent as "game_finish", with "level_number", "level_complete" and "score" among them.
  void TrackGameFinished(bool complete, int score, std::string_view level, const Json& properties);
  static int GamesPlayed();
  /// Of this run's latest start report, if that was a number.
  std::optional<int> latestLevel() const { return latestLevel_; }

  void AskForConsent();

 private:
  StandIn& sdk_;
  std::optional<int> latestLevel_;
};

}  // namespace dorvent::corvane
