/*
 * Reads and checks the leaderboard's tuning, and answers the questions the board asks of it: ranks
 * gained for a level, seconds to scroll and the colour of a rank. Read refuses tables that the
 * lookups could not use, while the lookups still cope with an empty list, since a model can also
 * be filled without Read. GenerateRanksPerLevel replaces the table of gains that RanksGainedAt
 * looks into; Read does not run it and keeps the table as the file gives it.
 */
#include "progression/leaderboard/dynamic_leaderboard_settings.h"

#include <algorithm>
#include <cmath>

#include "core/lists/lists.h"
#include "engine/data/json.h"

namespace dorvent::progression {
namespace {

/// From a list of [time, value] pairs, eased in and out between them.
Curve ReadCurve(const Json& list) {
  Curve curve;
  for (const Json& key : list.items()) {
    const Vec2 point = key.As<Vec2>();
    curve.AddKey({point.x, point.y, Ease::InOutSine});
  }
  if (curve.empty()) list.Fail("expected at least one key");
  return curve;
}

}  // namespace

DynamicLeaderboardSettingsModel DynamicLeaderboardSettingsModel::Read(const Json& file) {
  // A new setting needs its name in this list as well as a line that reads it below.
  file.AllowOnly({"scrollDurationMinMax", "scrollRanksMinMax", "scrollCurve", "placePlayerDuration",
                  "leagueCount", "leagueColors", "rankColorSaturationAdd",
                  "playerColorSaturationAdd", "backgroundColorSaturationAdd", "showMultiplierDelay",
                  "showNoThanksDelay", "rankStartPosition", "rankIncreasePerLevel",
                  "levelsToReachFirst", "ranksToReachFirst", "rankPerLevelDistribution"});
  DynamicLeaderboardSettingsModel model;
  model.scrollDurationMinMax = file["scrollDurationMinMax"].As<Vec2>();
  const Vec2 ranks = file["scrollRanksMinMax"].As<Vec2>();
  // The cast drops fractions: 10.9 in the file becomes 10.
  model.scrollRanksMinMax = IVec2(static_cast<int>(ranks.x), static_cast<int>(ranks.y));
  model.scrollCurve = ReadCurve(file["scrollCurve"]);
  model.placePlayerDuration = file["placePlayerDuration"].As<float>();
  model.leagueCount = file["leagueCount"].As<int>();
  // Zero is let through because LeagueColorOf takes it as one single band.
  if (model.leagueCount < 0) file["leagueCount"].Fail("expected 0 or more");
  model.leagueColors = file["leagueColors"].AsList<Color>();
  if (model.leagueColors.empty()) file["leagueColors"].Fail("expected at least one colour");
  model.rankColorSaturationAdd = file["rankColorSaturationAdd"].As<float>();
  model.playerColorSaturationAdd = file["playerColorSaturationAdd"].As<float>();
  model.backgroundColorSaturationAdd = file["backgroundColorSaturationAdd"].As<float>();
  model.showMultiplierDelay = file["showMultiplierDelay"].As<float>();
  model.showNoThanksDelay = file["showNoThanksDelay"].As<float>();
  model.rankStartPosition = file["rankStartPosition"].As<int>();
  model.rankIncreasePerLevel = file["rankIncreasePerLevel"].AsList<float>();
  model.levelsToReachFirst = file["levelsToReachFirst"].As<int>();
  model.ranksToReachFirst = file["ranksToReachFirst"].As<int>();
  model.rankPerLevelDistribution = ReadCurve(file["rankPerLevelDistribution"]);
  return model;
}

void DynamicLeaderboardSettingsModel::GenerateRanksPerLevel() {
  const int levels = levelsToReachFirst;
  // Sized and zeroed first, as the loops below add to the entries. With no levels the table stays
  // empty, and RanksGainedAt then gives 0.
  rankIncreasePerLevel.assign(static_cast<std::size_t>(std::max(levels, 0)), 0.0f);
  if (levels <= 0) return;
  // Integer division drops the rest: 14500 / 200 gives 72, so 200 levels hand out 14400 ranks in
  // all.
  const int wholeShare = ranksToReachFirst / levels;  // In whole ranks.
  const auto share = static_cast<float>(wholeShare);
  // What a level gives up of its share is spread over all the others.
  const float others = levels > 1 ? static_cast<float>(levels - 1) : 1.0f;
  for (int level = 0; level < levels; ++level) {
    // The curve is sampled from 0 up to just short of 1: the last of 200 levels sits at 199 / 200
    // = 0.995.
    const float weight =
        rankPerLevelDistribution.Evaluate(static_cast<float>(level) / static_cast<float>(levels));
    for (int entry = 0; entry < levels; ++entry) {
      // With 3 levels, a share of 10 and a weight of 0.5, the level keeps 5 and the two others get
      // 2.5 each, so the sum stays 10. A weight of 1 gives nothing away.
      rankIncreasePerLevel[entry] +=
          entry == level ? weight * share : (1 - weight) * share / others;
    }
  }
}

int DynamicLeaderboardSettingsModel::RanksGainedAt(int level) const {
  // Must come before the clamp, whose upper bound would be -1 for an empty table.
  if (rankIncreasePerLevel.empty()) return 0;
  const int last = static_cast<int>(rankIncreasePerLevel.size()) - 1;
  return static_cast<int>(rankIncreasePerLevel[std::clamp(level, 0, last)]);
}

float DynamicLeaderboardSettingsModel::ScrollDurationFor(int ranks) const {
  const int fewest = scrollRanksMinMax.x;
  const int most = scrollRanksMinMax.y;
  // With the defaults, 80 ranks give 70 / 140 = 0.5 and so 1.5 + 2 * 0.5 = 2.5 seconds. Equal
  // bounds would divide by zero, and take the shortest time instead.
  const float share =
      fewest == most
          ? 0.0f
          : std::clamp(static_cast<float>(ranks - fewest) / static_cast<float>(most - fewest), 0.0f,
                       1.0f);
  return scrollDurationMinMax.x + (scrollDurationMinMax.y - scrollDurationMinMax.x) * share;
}

Color DynamicLeaderboardSettingsModel::LeagueColorOf(int rank) const {
  // With 10 ranks to a band, 14500 to 14509 all fall in band 1450, which the list of colours is
  // then looped to reach.
  const int band = leagueCount == 0 ? 0 : rank / leagueCount;
  if (leagueColors.empty()) return kWhite;
  return core::GetLooped(leagueColors, band);
}

// An error in Read leaves the constructor, so no asset comes to exist with half-read settings.
DynamicLeaderboardSettingsAsset::DynamicLeaderboardSettingsAsset()
    : settings(DynamicLeaderboardSettingsModel::Read(
          Json::LoadAsset(DynamicLeaderboardSettingsModel::kFile))) {}

}  // namespace dorvent::progression
