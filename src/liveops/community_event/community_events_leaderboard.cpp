/*
 * Shows the event's ranking in a recycled list, with a separate row pinned for the player's own
 * place. UpdateLeaderboardFields copies the current scores into rows_, and the list calls back
 * into FillRow for the rows it needs. SetupLeaderBoard has to come first, as it attaches that
 * callback. PrepareVisual then starts a loop that redraws, waits for the next due second and lets
 * the scores move, until the event ends or the target is met.
 */
#include "liveops/community_event/community_events_leaderboard.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_player_handler.h"
#include "liveops/community_event/community_events_profile_generator.h"
#include "liveops/community_event/community_events_screens.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/pseudo_pool.h"

namespace dorvent::liveops {
namespace {

Handle<CommunityEventsPlayerHandler> Players() {
  const auto manager = CommunityEventsManager::Instance();
  return manager ? manager->playerHandler : Handle<CommunityEventsPlayerHandler>();
}

}  // namespace

void CommunityEventsLeaderboardItemController::Setup(const CommunityEventsPlayerData& playerData,
                                                     int order, bool isUser) {
  playerOrder->SetText(std::to_string(order));
  playerName->SetText(playerData.name);
  // A player whose country is not known shows the table's default flag.
  const auto generator = CommunityEventsProfileGenerator::Instance();
  flagImage->sprite = generator && generator->dataStorage
                          ? generator->dataStorage->FlagOf(playerData.countryData)
                          : FlagOfCode(playerData.countryData ? playerData.countryData->Code : "");
  playerScore->SetText(std::to_string(playerData.score));
  // All three colours are needed: rank 3 takes colors[1], rank 4 takes colors[0], and the player's
  // row takes colors[2] whatever its rank.
  backgroundImage->color = colors[isUser ? kUserColor : order % 2];
}

void CommunityEventsLeaderboardManager::SetupLeaderBoard() {
  // The country may be answered later, so the rows are filled without waiting for it.
  // SetupLeaderBoardItems empties the list, which is why the refresh comes last.
  PrepareUser();
  SetupLeaderBoardItems();
  UpdateLeaderboardFields();
}

void CommunityEventsLeaderboardManager::PrepareUser() {
  CountryCodeProvider::Get(
      [board = Handle<CommunityEventsLeaderboardManager>(this)](std::string code) {
        // The answer may arrive after the board or the players are gone, so both are checked at
        // that moment.
        const auto players = Players();
        if (!board || !players) return;
        const PlayerProfile you = PlayerProfileGenerator::GetProfile(PseudoPool::kPlayerName, code);
        // A code that names no country leaves the player where the fallback put them.
        if (!you.Country) return;
        players->SetUser(you.Name, you.Country);
        board->UpdateLeaderboardFields();
      });
}

void CommunityEventsLeaderboardManager::SetupLeaderBoardItems() {
  // A second set-up in one scene starts from no rows, not from the first one's.
  rows_.clear();
  leaderboard->fillRow = [this](Object& row, int index) { FillRow(row, index); };
  leaderboard->SetCount(0);
}

void CommunityEventsLeaderboardManager::UpdateLeaderboardFields() {
  const auto players = Players();
  if (!players) return;
  // Players() reached its handler through the manager, so a handler found above means that the
  // manager exists too.
  const auto manager = CommunityEventsManager::Instance();
  rows_ = players->GetUserIncludedDataList();
  const int shown = std::min<int>(static_cast<int>(rows_.size()),
                                  manager->ActiveEventData().numberOfTopFakePlayers);
  rows_.resize(shown);
  if (leaderboard->count() == shown) {
    leaderboard->Refresh();
  } else {
    leaderboard->SetCount(shown);
  }
  // The rank comes from the full list, because rows_ has been cut: with 25 rows shown, a player at
  // index 30 is missing from rows_ but still gets rank 31 in the pinned row.
  const std::vector<CommunityEventsPlayerData> everyone = players->GetUserIncludedDataList();
  const auto you =
      std::ranges::find(everyone, players->currentUserData.name, &CommunityEventsPlayerData::name);
  if (you != everyone.end()) {
    userItemController->Setup(*you, static_cast<int>(you - everyone.begin()) + 1, true);
  }
  // New scores can move the player's row without any scrolling, so the pin is decided again here.
  OnScrollLeaderBoard();
}

void CommunityEventsLeaderboardManager::FillRow(Object& row, int index) {
  const auto players = Players();
  // rows_ changes before the list is given its new count, so a row asked for beyond the new end is
  // left as it is.
  if (index >= std::ssize(rows_) || !players) return;
  row.GetComponent<CommunityEventsLeaderboardItemController>()->Setup(
      rows_[index], index + 1, rows_[index].name == players->currentUserData.name);
}

int CommunityEventsLeaderboardManager::UserRow() const {
  const auto players = Players();
  if (!players) return -1;
  const auto you =
      std::ranges::find(rows_, players->currentUserData.name, &CommunityEventsPlayerData::name);
  return you == rows_.end() ? -1 : static_cast<int>(you - rows_.begin());
}

void CommunityEventsLeaderboardManager::OnScrollLeaderBoard() {
  const int row = UserRow();
  if (row < 0) {
    userItemController->object().SetActive(true);
    return;
  }
  // Both values are shares of the scrolling. With the row centred at 0.60 and the view at 0.70,
  // the distance of 0.10 hides the pin as long as the row is in sight. At 0.85 the distance is
  // 0.25, past the reach of 0.21, and the pin shows.
  const float centred = leaderboard->PositionCentering(row);
  const float now = std::clamp(leaderboard->view->position().y, 0.0f, 1.0f);
  // Near the middle as a share of the scrolling is rows away from it in a long list, so a row
  // that is out of sight is pinned however near it is.
  userItemController->object().SetActive(std::abs(now - centred) >= kPinnedRowReach ||
                                         !leaderboard->IsInSight(row));
}

void CommunityEventsLeaderboardManager::PrepareVisual() {
  scrollbar->SetValue(1);
  if (!updating_) updateProgressCoroutine_ = StartRoutine(UpdateProgress());
}

bool CommunityEventsLeaderboardManager::CanLeaderboardUpdate() const {
  const auto manager = CommunityEventsManager::Instance();
  const int period = manager->ActiveEventData().secondsForIncrementFakePlayersProgress;
  const auto seconds = static_cast<std::int64_t>(
      std::trunc(platform::TotalSeconds(manager->EventTimer.PassedTime())));
  // With a period of 15, second 45 passes and second 50 does not. A period of 0 cannot be a
  // divisor, so then only the event's first second passes.
  return period > 0 ? seconds % period == 0 : seconds == 0;
}

Routine CommunityEventsLeaderboardManager::UpdateProgress() {
  updating_ = true;
  for (bool completed = false; !completed;) {
    const auto manager = CommunityEventsManager::Instance();
    if (!manager || !manager->EventTimer.IsActive()) break;
    UpdateLeaderboardFields();
    PrepareUser();
    manager->UpdateProgressPopupBar();
    completed = manager->TotalProgress() >= manager->ActiveEventData().targetScore;
    if (completed) break;
    co_await Until([this] { return CanLeaderboardUpdate(); });
    // The second that has just passed the test would pass it again, so the loop first steps beyond
    // it. The scores move after that and are drawn at the top of the next round.
    co_await RealSeconds(1);
    if (const auto players = Players()) players->UpdatePlayersDataScore();
  }
  updating_ = false;
}

}  // namespace dorvent::liveops
