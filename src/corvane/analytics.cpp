/*
 * Writes tracked events as lines of JSON to a local file and passes each one to the OnEvent
 * subscribers. The calls for a game's start and finish add their fields and end in Track. Consent
 * governs the file only; the event is raised either way.
 */
#include "corvane/analytics.h"

#include <charconv>

#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"
#include "engine/scene/device.h"

namespace dorvent::corvane {
namespace {

constexpr std::string_view kGamesPlayedKey = "Corvane_GamesPlayed";
constexpr std::string_view kConsentKey = "Corvane_Consent";

bool MayRecord() {
  // Until the player has answered, the default of 1 counts as consent.
  return Prefs().GetInt(kConsentKey, 1) != 0;
}

void Record(std::string_view name, Json details) {
  details.Set("name", name).Set("time", LocalNow().ToRoundTripText());
  const std::string line = details.Dump() + '\n';
  platform::DataFolder& files = TheDevice().files();
  // A line that would take the file past its limit first turns that file into the older one and
  // then starts afresh. If the rename fails, the line is dropped rather than added to a full file.
  if (files.Size(Analytics::kFile) + line.size() > Analytics::kFileLimit &&
      !files.Rename(Analytics::kFile, Analytics::kOlderFile)) {
    return;
  }
  files.Append(Analytics::kFile, line);
}

Json WithLevel(const Json& properties, std::string_view level) {
  Json all = properties.IsNull() ? Json::Object() : properties;
  return all.Set("level_number", level);
}

}  // namespace

void Analytics::Track(std::string_view name, const Json& properties, std::string_view type,
                      const AnalyticsProviders& providers) {
  Json numbers = Json::Array();
  for (const AnalyticsProvider provider : providers) {
    numbers.Append(static_cast<int>(provider));
  }
  Json details = Json::Object({{"properties", properties}, {"providers", numbers}});
  if (!type.empty()) details.Set("type", type);
  // Recording comes first, as the next line moves details away.
  if (MayRecord()) Record(name, details);
  sdk_.OnEvent.Invoke({"analytics", std::string(name), std::move(details)});
}

void Analytics::TrackGameStarted(std::string_view level, const Json& properties) {
  int number = 0;
  // Leading digits are enough: "12b" gives 12, while "bonus" leaves no latest level.
  const auto parsed = std::from_chars(level.data(), level.data() + level.size(), number);
  latestLevel_ = parsed.ec == std::errc() ? std::optional(number) : std::nullopt;
  // Counted before Track, so a subscriber that reads GamesPlayed during the event finds this game
  // included.
  Prefs().SetInt(kGamesPlayedKey, SafeAdd(GamesPlayed(), 1));
  Track("game_start", WithLevel(properties, level));
}

void Analytics::TrackGameFinished(bool complete, int score, std::string_view level,
                                  const Json& properties) {
  Track("game_finish",
        WithLevel(properties, level).Set("level_complete", complete).Set("score", score));
}

int Analytics::GamesPlayed() {
  return Prefs().GetInt(kGamesPlayedKey);
}

void Analytics::AskForConsent() {
  // While a modal is open the request is dropped, not queued.
  if (sdk_.modal.isOpen()) return;
  Object& screen = sdk_.modal.Open(
      "Consent", [](bool accepted) { Prefs().SetInt(kConsentKey, accepted ? 1 : 0); });
  BuildConsentScreen(screen, MayRecord(), sdk_.modal.Closer());
}

}  // namespace dorvent::corvane
