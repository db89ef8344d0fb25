#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/date_time.h"

namespace dorvent::liveops {

class CommunityEventsManager;
struct CommunityEventsData;
struct CountryData;

/// A generated player as it is stored.
struct CommunityEventsPlayerInfo {
  std::string name;
  std::string countryCode;
  int seed = 0;        ///< From 0 to kLargestSeed; the same seed grows the same way.
  int extraScore = 0;  ///< The start bonus and the shares of the player's levels.

  bool operator==(const CommunityEventsPlayerInfo&) const = default;
};

/// A row of the board.
struct CommunityEventsPlayerData {
  std::string name;
  const CountryData* countryData = nullptr;  ///< Null for a code that the table does not hold.
  int score = 0;
};

/// The generated players of the event: who they are, how their scores grow with the time since the
/// event started, and where everyone ranks.
class CommunityEventsPlayerHandler final : public Component {
 public:
  static constexpr const char* playersDataKey = "CEvent_Players";
  static constexpr int kLargestSeed = 9'999'999;

  /// Loads the stored players, or makes new ones when fewer are stored than the event wants.
  void PreparePlayerList();
  void LoadPlayers();
  void CreatePlayerList(const CommunityEventsData& data);
  void SavePlayers();
  void ClearPlayers();
  /// Empty for a text that is missing or cannot be read.
  std::vector<CommunityEventsPlayerInfo> GetSavedEventsPlayerInfos() const;
  std::string PlayersData() const;

  /// Recomputes every row from the clock, and ends the event when the target is reached outside a
  /// level.
  void UpdatePlayersDataScore();
  /// Once, when an event is made.
  void AddInitialFakeScore();
  /// Shares the level's cuts, multiplied, among some of the leading generated players.
  void EndGameScoreSharing();
  CommunityEventsPlayerData GetPlayerScoreGivenTime(const CommunityEventsPlayerInfo& playerInfo,
                                                    TimeSpan timeSpan) const;
  /// The generated players and the player, best first.
  std::vector<CommunityEventsPlayerData> GetUserIncludedDataList();

  /// Best first; equal scores keep their order.
  static std::vector<CommunityEventsPlayerData> BubbleSortEvent(
      std::vector<CommunityEventsPlayerData> playerData);
  /// One that `seeds` does not hold yet, as far as a few draws can tell; it is added to them.
  static int GenerateRandomSeed(std::vector<int>& seeds);

  /// The player's own row, from the country lookup; the fallback country until it answers.
  void SetUser(std::string name, const CountryData* country);

  Handle<CommunityEventsManager> EventsManager() const;

  std::vector<CommunityEventsPlayerInfo> playersList;
  std::vector<CommunityEventsPlayerData> playerDataList;
  CommunityEventsPlayerData currentUserData;

 private:
  void OnCreate() override;
  /// The first stored player of that name.
  CommunityEventsPlayerInfo* StoredPlayer(const std::string& name);
};

}  // namespace dorvent::liveops
