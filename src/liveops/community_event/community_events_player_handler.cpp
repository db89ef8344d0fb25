/*
 * Keeps the event's generated players and works out their scores. Only name, country code, seed
 * and extra score are stored; a score is replayed from the seed and the time since the event
 * started, so the players seem to go on playing while the game is closed. playersList holds the
 * stored form, and UpdatePlayersDataScore turns it into the ranked rows of playerDataList, passes
 * their sum to the manager and may settle the event. Points given outside that replay must go into
 * extraScore and be saved, or the next update loses them.
 */
#include "liveops/community_event/community_events_player_handler.h"

#include <algorithm>
#include <cmath>

#include "core/random/seeded_random.h"
#include "engine/data/json.h"
#include "engine/math/random.h"
#include "engine/scene/device.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_profile_generator.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/pseudo_pool.h"

namespace dorvent::liveops {
namespace {

/// Draws after the first before a seed that is already taken is kept all the same.
constexpr int kSeedRedraws = 151;

}  // namespace

void CommunityEventsPlayerHandler::OnCreate() {
  // Until the lookup answers, the player counts as from the fallback country, never as nobody.
  const PlayerProfile you = PlayerProfileGenerator::GetProfile(PseudoPool::kPlayerName,
                                                               CountryCodeProvider::kFallbackCode);
  SetUser(you.Name, you.Country);
}

Handle<CommunityEventsManager> CommunityEventsPlayerHandler::EventsManager() const {
  return CommunityEventsManager::Instance();
}

void CommunityEventsPlayerHandler::SetUser(std::string name, const CountryData* country) {
  currentUserData.name = std::move(name);
  currentUserData.countryData = country;
  // A snapshot only; GetUserIncludedDataList reads the score again before it ranks the player.
  currentUserData.score = CommunityEventsManager::UserScore();
}

// A list already in memory is kept, so a new event has to call ClearPlayers first.
void CommunityEventsPlayerHandler::PreparePlayerList() {
  if (!playersList.empty()) return;
  LoadPlayers();
  const CommunityEventsData& event = EventsManager()->ActiveEventData();
  // A list that is too short is replaced whole, along with its seeds and extra scores.
  if (playersList.empty() || std::ssize(playersList) < event.howManyFakePlayerJoin) {
    CreatePlayerList(event);
  }
}

void CommunityEventsPlayerHandler::LoadPlayers() {
  playersList = GetSavedEventsPlayerInfos();
  // The answer may come after this component is gone, so the callback holds a handle and checks it
  // first.
  CountryCodeProvider::Get(
      [handler = Handle<CommunityEventsPlayerHandler>(this)](std::string code) {
        if (!handler) return;
        const PlayerProfile you = PlayerProfileGenerator::GetProfile(PseudoPool::kPlayerName, code);
        // A code that names no country leaves the player where the fallback put them.
        if (!you.Country) return;
        handler->SetUser(you.Name, you.Country);
      });
}

void CommunityEventsPlayerHandler::CreatePlayerList(const CommunityEventsData& data) {
  playersList.clear();
  std::vector<int> seeds;
  std::vector<PlayerProfile> profiles =
      CommunityEventsProfileGenerator::GetRandomProfiles(data.howManyFakePlayerJoin);
  if (std::ssize(profiles) < data.howManyFakePlayerJoin) {
    LogWarning("Only {} of {} community event players could be made", profiles.size(),
               data.howManyFakePlayerJoin);
  }
  // Takes profiles out in random order until none is left. That order is the list's order, which
  // also decides between equal scores. The profile is a reference into the vector, so its fields
  // are copied before the erase.
  while (!profiles.empty()) {
    const int drawn = Rng().Range(0, static_cast<int>(profiles.size()));
    const PlayerProfile& profile = profiles[drawn];
    playersList.push_back({.name = profile.Name,
                           .countryCode = profile.Country ? profile.Country->Code : "",
                           .seed = GenerateRandomSeed(seeds)});
    profiles.erase(profiles.begin() + drawn);
  }
  SavePlayers();
}

// The key names must match those that GetSavedEventsPlayerInfos reads.
void CommunityEventsPlayerHandler::SavePlayers() {
  Json list = Json::Array();
  for (const CommunityEventsPlayerInfo& player : playersList) {
    list.Append(Json::Object({{"name", player.name},
                              {"countryCode", player.countryCode},
                              {"seed", player.seed},
                              {"extraScore", player.extraScore}}));
  }
  Prefs().SetString(playersDataKey, Json::Object({{"list", std::move(list)}}).Dump());
}

void CommunityEventsPlayerHandler::ClearPlayers() {
  Prefs().DeleteKey(playersDataKey);
  playersList.clear();
  playerDataList.clear();
}

std::string CommunityEventsPlayerHandler::PlayersData() const {
  return Prefs().GetString(playersDataKey);
}

// All or nothing: a single unreadable entry discards the players read before it, and
// PreparePlayerList then makes a new list.
std::vector<CommunityEventsPlayerInfo> CommunityEventsPlayerHandler::GetSavedEventsPlayerInfos()
    const {
  std::vector<CommunityEventsPlayerInfo> players;
  const std::optional<Json> stored = Json::TryParse(PlayersData());
  if (!stored) return players;
  try {
    for (const Json& item : (*stored)["list"].items()) {
      players.push_back({.name = item["name"].As<std::string>(),
                         .countryCode = item["countryCode"].As<std::string>(),
                         .seed = item["seed"].As<int>(),
                         .extraScore = item["extraScore"].As<int>()});
    }
  } catch (const DataError& error) {
    LogWarning("The community event's players cannot be read, and are made anew: {}", error.what());
    players.clear();
  }
  return players;
}

// Starts the random sequence afresh from the player's seed and makes one draw per elapsed period.
// The same time therefore gives the same score, and a later time repeats the earlier draws and
// adds to them. Changing the number or order of draws would change the scores of players already
// stored.
CommunityEventsPlayerData CommunityEventsPlayerHandler::GetPlayerScoreGivenTime(
    const CommunityEventsPlayerInfo& playerInfo, TimeSpan timeSpan) const {
  const Handle<CommunityEventsProfileGenerator> generator =
      CommunityEventsProfileGenerator::Instance();
  CommunityEventsPlayerData row{
      .name = playerInfo.name,
      .countryData = generator ? generator->GetCountryData(playerInfo.countryCode) : nullptr};
  const CommunityEventsData& event = EventsManager()->ActiveEventData();
  const int period = event.secondsForIncrementFakePlayersProgress;
  // Without a positive period the loop below would not advance, so the row keeps a score of 0.
  if (period <= 0) return row;
  const float seconds = std::floor(static_cast<float>(platform::TotalSeconds(timeSpan)));
  const auto [least, most] = event.FakePlayerIncrementScoreRangeInt();
  core::SeededRandom random(playerInfo.seed);
  int score = 0;
  // A period counts only once it has been passed: with a period of 60, 180 seconds give two
  // increments and 181 give three. A negative time, after the clock was set back, gives none.
  for (std::int64_t k = 1; static_cast<float>(k * period) < seconds; ++k) {
    const double drawn = random.NextDouble();
    // The cast below drops the fraction: a range of 2 to 5 and a draw of 0.5 make 3.5, which adds
    // 3.
    const float increment =
        static_cast<float>(least) + static_cast<float>(most - least) * static_cast<float>(drawn);
    score = SafeAdd(score, static_cast<int>(increment));
  }
  row.score = SafeAdd(score, playerInfo.extraScore);
  return row;
}

// Settling comes last because it may start the next event, which replaces the players and calls
// this method again.
void CommunityEventsPlayerHandler::UpdatePlayersDataScore() {
  const Handle<CommunityEventsManager> manager = EventsManager();
  const CommunityEventsData& event = manager->ActiveEventData();
  TimeSpan elapsed = LocalNow() - manager->EventTimer.StartDate();
  const double minutes = std::nearbyint(platform::TotalSeconds(elapsed) / 60);  // Halves to even.
  // Growth stops at the event's end, measured in rounded minutes. With a duration of 60, an
  // elapsed 60.5 rounds to 60 and is left alone, while 60.6 rounds to 61 and is cut to 60.
  if (event.eventDuration < minutes) elapsed = Minutes(event.eventDuration);
  playerDataList.clear();
  int total = 0;
  for (const CommunityEventsPlayerInfo& player : playersList) {
    playerDataList.push_back(GetPlayerScoreGivenTime(player, elapsed));
    total = SafeAdd(total, playerDataList.back().score);
  }
  // Has to precede the check below, since TotalProgress adds the player's score to this sum.
  manager->SetTotalProgress(total);
  playerDataList = BubbleSortEvent(std::move(playerDataList));
  // An event that has ended was settled when it ended.
  if (!manager->isGameRunning && manager->isFeatureSetupComplete &&
      manager->EventTimer.IsActive() && manager->TotalProgress() >= event.targetScore) {
    manager->CheckPlayerCanGetReward(false);
  }
}

// The pointer goes into playersList and holds only until that list changes.
CommunityEventsPlayerInfo* CommunityEventsPlayerHandler::StoredPlayer(const std::string& name) {
  const auto found = std::ranges::find(playersList, name, &CommunityEventsPlayerInfo::name);
  return found == playersList.end() ? nullptr : &*found;
}

// Walks the rows, so UpdatePlayersDataScore must have built them. Each bonus goes to the row for
// now and to extraScore for later updates. The rows are not ranked again here; CreateNextEvent
// updates them next.
void CommunityEventsPlayerHandler::AddInitialFakeScore() {
  const auto [least, most] = EventsManager()->ActiveEventData().FakePlayerIncrementScoreRangeInt();
  for (CommunityEventsPlayerData& row : playerDataList) {
    const int bonus = Rng().Range(least, most);
    row.score = SafeAdd(row.score, bonus);
    if (CommunityEventsPlayerInfo* player = StoredPlayer(row.name)) {
      player->extraScore = SafeAdd(player->extraScore, bonus);
    }
  }
  SavePlayers();
}

// Must run before the manager's Save clears the cuts. Ranks are places among the generated players
// as of the last update, without the player.
void CommunityEventsPlayerHandler::EndGameScoreSharing() {
  const Handle<CommunityEventsManager> manager = EventsManager();
  const int cuts = manager->playerProgressTemporary;
  if (cuts <= 0) return;
  const CommunityEventsData& event = manager->ActiveEventData();
  const auto [leastMultiplier, mostMultiplier] = event.PlayerScoreMultiplyRangeInt();
  const int multiplier = Rng().Range(leastMultiplier, mostMultiplier);
  const auto [first, last] = event.FakePlayerScoreShareRangeInt();
  const std::int64_t spread = last - first;
  // The product is taken in 64 bits because it can exceed an int, and is then clamped back. 30
  // cuts with a multiplier of 2 over a spread of 4 give 15. Equal ends give 0 instead of a
  // division by zero, and a reversed range is clamped to 0.
  const int share = spread == 0 ? 0
                                : static_cast<int>(std::clamp<std::int64_t>(
                                      std::int64_t{cuts} * multiplier / spread, 0, INT32_MAX));
  for (int rank = 1; rank <= std::ssize(playerDataList); ++rank) {
    if (rank < first || rank > last) continue;
    CommunityEventsPlayerData& row = playerDataList[rank - 1];
    row.score = SafeAdd(row.score, share);
    if (CommunityEventsPlayerInfo* player = StoredPlayer(row.name)) {
      player->extraScore = SafeAdd(player->extraScore, share);
    }
  }
  SavePlayers();
}

std::vector<CommunityEventsPlayerData> CommunityEventsPlayerHandler::BubbleSortEvent(
    std::vector<CommunityEventsPlayerData> playerData) {
  std::ranges::stable_sort(playerData, std::ranges::greater(), &CommunityEventsPlayerData::score);
  return playerData;
}

// The number of redraws is capped so that the search ends. After that a repeated seed is accepted,
// and its two players differ only by their extra scores.
int CommunityEventsPlayerHandler::GenerateRandomSeed(std::vector<int>& seeds) {
  int seed = Rng().Range(0, kLargestSeed + 1);
  for (int redraw = 0; redraw < kSeedRedraws && std::ranges::find(seeds, seed) != seeds.end();
       ++redraw) {
    seed = Rng().Range(0, kLargestSeed + 1);
  }
  seeds.push_back(seed);
  return seed;
}

// Adds the player to a copy, because playerDataList must hold generated players only. The player
// goes in last, so the stable sort places them below generated players with an equal score.
std::vector<CommunityEventsPlayerData> CommunityEventsPlayerHandler::GetUserIncludedDataList() {
  currentUserData.score = CommunityEventsManager::UserScore();
  std::vector<CommunityEventsPlayerData> everyone = playerDataList;
  everyone.push_back(currentUserData);
  return BubbleSortEvent(std::move(everyone));
}

}  // namespace dorvent::liveops
