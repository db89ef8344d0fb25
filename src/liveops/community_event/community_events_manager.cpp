/*
 * Runs a timed community event from its first start through reward and cooldown to the next one,
 * with its progress kept in preferences. Setup resumes the stored event or starts the first; where
 * the pet screen or the first knife unlock holds it back, DeferredFirstStart does so later.
 * CheckPlayerCanGetReward settles an event: it opens the reward screen, answered in OnRewardsGet,
 * or goes straight to the cooldown or the next event. The player handler computes the generated
 * scores and reports their sum here. Setup needs settings and playerHandler in place, whereas
 * mainScreenHandler may be null.
 */
#include "liveops/community_event/community_events_manager.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "liveops/community_event/community_events_player_handler.h"
#include "liveops/community_event/community_events_screens.h"
#include "liveops/community_event/community_events_settings.h"
#include "services/pet_service.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"

namespace dorvent::liveops {
namespace {

// Only a stored 1 reads as true; another number counts as false.
bool Flag(const char* key) {
  return Prefs().GetInt(key) == 1;
}

void SetFlag(const char* key, bool value) {
  Prefs().SetInt(key, value ? 1 : 0);
}

int PlayerLevel() {
  return Values().playerLevel.Value;
}

bool IsFirstKnifeUnlockActive() {
  return shop::FirstKnifeUnlockChangeManager::IsFeatureActive();
}

}  // namespace

bool CommunityEventsManager::IsFeatureActive() {
  return core::IsCommunityEventsActive();
}

// When this is false, StartFirstEvent joins the player at once and shows the event popup instead.
bool CommunityEventsManager::FirstTimePopupCanShow() {
  const auto& features = FeatureManager::Config();
  return features.CommunityEvents.IsEnabled() && !features.CommunityEventsV1_1.IsEnabled();
}

const core::CommunityEventsConfig& CommunityEventsManager::Config() {
  return Remote().CommunityEventsConfig;
}

int CommunityEventsManager::InitialLevel() {
  return Config().FirstTimeAppearance;
}

int CommunityEventsManager::Cooldown() {
  return Config().CooldownMinute;
}

// With FirstTimeAppearance at 10, a level value of 9 already passes, since 9 + 1 >= 10.
bool CommunityEventsManager::FeatureCanEnable() const {
  return IsFeatureActive() && SafeAdd(PlayerLevel(), 1) >= InitialLevel();
}

bool CommunityEventsManager::IsPlayerJoinedEvent() const {
  return Flag(PlayerJoinedKey);
}

void CommunityEventsManager::SetPlayerJoinedEvent(bool joined) {
  SetFlag(PlayerJoinedKey, joined);
}

bool CommunityEventsManager::IsPlayerGotReward() {
  return Flag(PlayerGotRewardKey);
}

void CommunityEventsManager::SetPlayerGotReward(bool got) {
  SetFlag(PlayerGotRewardKey, got);
}

// ClearEventSaves leaves this flag alone, so it outlasts the event in which it was set.
bool CommunityEventsManager::IsPlayerGotRewardWithoutJoinEventBefore() {
  return Flag(PlayerGotRewardWithoutJoinEventKey);
}

void CommunityEventsManager::SetPlayerGotRewardWithoutJoinEventBefore(bool got) {
  SetFlag(PlayerGotRewardWithoutJoinEventKey, got);
}

bool CommunityEventsManager::IsReminderAppearBefore() {
  return Flag(ReminderShowsUpKey);
}

void CommunityEventsManager::SetReminderAppearBefore(bool shown) {
  SetFlag(ReminderShowsUpKey, shown);
}

int CommunityEventsManager::UserScore() {
  return Prefs().GetInt(UserScoreKey);
}

int CommunityEventsManager::ActiveEventID() {
  return Prefs().GetInt(ActiveEventIDKey);
}

void CommunityEventsManager::SetActiveEventID(int id) {
  Prefs().SetInt(ActiveEventIDKey, id);
}

std::string CommunityEventsManager::CurrentEventStartDate() {
  return Prefs().GetString(EventStartDateKey);
}

void CommunityEventsManager::SetCurrentEventStartDate(const std::string& text) {
  Prefs().SetString(EventStartDateKey, text);
}

std::string CommunityEventsManager::EventQueString() {
  return Prefs().GetString(EventQueKey);
}

bool CommunityEventsManager::EventQueExists() {
  return Prefs().HasKey(EventQueKey);
}

bool CommunityEventsManager::EventStartDateExists() {
  return Prefs().HasKey(EventStartDateKey);
}

// Cuts the text at each dash and keeps the pieces that parse whole as an int, so "0-1-2" gives 0,
// 1 and 2. Empty pieces, stray characters and numbers too large for an int are dropped, so a
// trailing dash does no harm. Because the dash separates, a negative ID cannot be stored: "-5"
// reads as 5.
std::vector<int> CommunityEventsManager::EventQueList() {
  std::vector<int> ids;
  const std::string text = EventQueString();
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('-', start);
    if (end == text.npos) end = text.size();
    int id = 0;
    const auto [last, error] = std::from_chars(text.data() + start, text.data() + end, id);
    if (end > start && error == std::errc() && last == text.data() + end) ids.push_back(id);
    start = end + 1;
  }
  return ids;
}

const CommunityEventsData& CommunityEventsManager::ActiveEventData() const {
  const auto& events = settings->eventsData;
  const auto found = std::ranges::find(events, ActiveEventID(), &CommunityEventsData::eventID);
  // The settings hold at least one event.
  return found == events.end() ? events.front() : *found;
}

// The pointer refers to an element of settings->eventsData and holds only while that list stays
// unchanged.
const CommunityEventsData* CommunityEventsManager::GetNextEventDataFromQue() const {
  const std::vector<int> queue = EventQueList();
  if (queue.empty()) return nullptr;
  const auto& events = settings->eventsData;
  const auto found = std::ranges::find(events, queue.front(), &CommunityEventsData::eventID);
  return found == events.end() ? nullptr : &*found;
}

// The generated players' sum is not stored. After a launch it is 0 until UpdatePlayersDataScore
// has run, so EventSuccess means little before that.
int CommunityEventsManager::TotalProgress() const {
  return SafeAdd(_fakePlayersTotalProgress, UserScore());
}

bool CommunityEventsManager::EventSuccess() const {
  return TotalProgress() >= ActiveEventData().targetScore;
}

// A player who joined is due a reward whether or not the target was met. One who did not join is
// due only if it was met and the without-join flag is not set.
bool CommunityEventsManager::CanPlayerGetReward() const {
  return !IsPlayerGotReward() &&
         (IsPlayerJoinedEvent() || (!IsPlayerGotRewardWithoutJoinEventBefore() && EventSuccess()));
}

// Works on its own timer, so EventTimer stays untouched. An event that ended at 12:00 with a
// Cooldown of 30 gives an end at 12:30.
std::string CommunityEventsManager::CurrentEventCooldownDataString() const {
  CommunityEventsTimer end;
  end.Load(CurrentEventStartDate());
  end.Add(Minutes(Cooldown()));
  return end.GetSaveData();
}

TimeSpan CommunityEventsManager::RemainingTime() const {
  return CooldownTimer.IsActive() ? CooldownTimer.RemainTime() : EventTimer.RemainTime();
}

// Temporary progress waits in playerProgressTemporary until Save banks it, because
// EndGameScoreSharing has to read it first. Progress of a player who has not joined is dropped.
void CommunityEventsManager::Progress(int progress, bool isTemporary) {
  if (!IsFeatureActive() || !IsPlayerJoinedEvent()) return;
  if (isTemporary) {
    playerProgressTemporary = SafeAdd(playerProgressTemporary, progress);
  } else {
    Prefs().SetInt(UserScoreKey, SafeAdd(UserScore(), progress));
  }
}

void CommunityEventsManager::Save() {
  Prefs().SetInt(UserScoreKey, SafeAdd(UserScore(), playerProgressTemporary));
  playerProgressTemporary = 0;
}

void CommunityEventsManager::ActivateBadge(bool active) {
  if (mainScreenHandler) mainScreenHandler->ActivateBadge(active);
}

bool CommunityEventsManager::IsPetInFront() {
  const auto pets = Find<services::PetService>();
  return pets && pets->IsTutorialStart();
}

// OnExitAvatarScreen runs once per exit, on the update where the last state was on screen and the
// present one is not. A pet service that is not found counts as off screen, so losing it is an
// exit too.
void CommunityEventsManager::Update() {
  const auto pets = Find<services::PetService>();
  const bool onScreen = pets && pets->IsOnAvatarScreen();
  if (std::exchange(wasOnAvatarScreen_, onScreen) && !onScreen) OnExitAvatarScreen();
}

void CommunityEventsManager::Setup() {
  // Taken on every call, ahead of the early return, because OnGameSuccess tests the level that
  // Setup saw and not the one reached since.
  _tempPlayerLevel = PlayerLevel();
  if (std::exchange(_isInitializedBefore, true)) return;
  // Leaving here keeps isFeatureSetupComplete false, which tells DeferredFirstStart that a stored
  // event has yet to be loaded.
  if (!FeatureCanEnable() || IsPetInFront()) return;
  // Only the first event waits for the knife unlock, and OnExitFirstKnifeUnlockProgressScreen can
  // then start it. A stored event goes on regardless.
  if (IsFirstKnifeUnlockActive() && !EventStartDateExists()) return;
  if (EventStartDateExists()) {
    LoadStoredEvent();
    return;
  }
  isFeatureSetupComplete = true;
  // An inactive pet manager is not found, and counts as none.
  if (Find<services::PetService>()) {
    ActivateBadge(false);  // The first event starts when the player leaves the pet screen.
    return;
  }
  StartFirstEvent();
}

void CommunityEventsManager::LoadStoredEvent() {
  if (!EventTimer.Load(CurrentEventStartDate())) {
    // Written back as an event that has just ended, so that its cooldown counts from now once,
    // and not from every launch.
    SetCurrentEventStartDate(EventTimer.GetSaveData());
  }
  // Comes before the players are prepared, since their number and growth are read from the active
  // event's definition.
  RepairActiveEventID();
  if (EventTimer.IsActive()) {
    // Set before loading, because UpdatePlayersDataScore settles a reached target only once set-up
    // is complete.
    isFeatureSetupComplete = true;
    LoadActiveEvent();
    return;
  }
  // The scores are rebuilt first, as CanPlayerGetReward may have to ask EventSuccess.
  playerHandler->PreparePlayerList();
  playerHandler->UpdatePlayersDataScore();
  CheckPlayerCanGetReward(true);
  isFeatureSetupComplete = true;
}

// With a stored queue of "7-2-3" and an active ID of 7 that has no definition, the queue becomes
// "2-3" and ID 2 becomes active. If no defined ID is left, the queue is built anew without a
// leading 0.
void CommunityEventsManager::RepairActiveEventID() {
  const auto& events = settings->eventsData;
  const auto defined = [&events](int id) {
    return std::ranges::find(events, id, &CommunityEventsData::eventID) != events.end();
  };
  if (defined(ActiveEventID())) return;
  LogWarning("The stored community event {} has no definition", ActiveEventID());
  std::vector<int> queue = EventQueList();
  std::erase_if(queue, [&defined](int id) { return !defined(id); });
  if (queue.empty()) {
    CreateNewEventQue(false);
  } else {
    Prefs().SetString(EventQueKey, fmt::format("{}", fmt::join(queue, "-")));
  }
  // There is no next event when the settings define only ID 0, since the rebuilt queue is then
  // empty.
  SetActiveEventID(GetNextEventDataFromQue() ? GetNextEventDataFromQue()->eventID
                                             : events.front().eventID);
}

void CommunityEventsManager::LoadActiveEvent() {
  playerHandler->PreparePlayerList();
  playerHandler->UpdatePlayersDataScore();
  if (mainScreenHandler) {
    mainScreenHandler->SetupBadge();
    mainScreenHandler->ActivateBadge(true);
    mainScreenHandler->SetupLeaderBoard();
  }
  const CommunityEventsData& event = ActiveEventData();
  // A target of 0 with a total of 0 also leaves here, ahead of the division.
  if (TotalProgress() >= event.targetScore) return;
  // Both sides are made floats because whole numbers would divide to 0. A total of 500 with a
  // target of 1000 gives 0.5, inside the reminder range; the stored flag then limits the reminder
  // to once per event.
  const float share = static_cast<float>(TotalProgress()) / static_cast<float>(event.targetScore);
  if (share >= kReminderFrom && share <= kReminderTo && !IsPlayerJoinedEvent() &&
      !IsReminderAppearBefore()) {
    if (mainScreenHandler) mainScreenHandler->ShowEventPopup();
    SetReminderAppearBefore(true);
  }
}

void CommunityEventsManager::StartFirstEvent() {
  CreateNextEvent(true);
  if (FirstTimePopupCanShow()) {
    if (mainScreenHandler) mainScreenHandler->ShowFirstTimePopup(true);
  } else {
    // Has to follow CreateNextEvent, whose ClearEventSaves would reset the flag.
    SetPlayerJoinedEvent(true);
    if (mainScreenHandler) mainScreenHandler->ShowEventPopup();
  }
}

void CommunityEventsManager::OnExitAvatarScreen() {
  if (!FeatureCanEnable()) return;
  if (IsFirstKnifeUnlockActive() && !EventStartDateExists()) return;
  DeferredFirstStart();
}

void CommunityEventsManager::OnExitFirstKnifeUnlockProgressScreen() {
  if (!FeatureCanEnable()) return;
  DeferredFirstStart();
}

// May be reached on many screen exits, so the stored date decides. Without one the first event
// starts; with one the event is loaded if Setup stopped short, and otherwise only the badge comes
// back.
void CommunityEventsManager::DeferredFirstStart() {
  if (EventStartDateExists()) {
    // A set-up that the pet tutorial held back has not read the stored event yet.
    if (!isFeatureSetupComplete) {
      LoadStoredEvent();
    } else {
      ActivateBadge(true);
    }
    return;
  }
  isFeatureSetupComplete = true;
  StartFirstEvent();
}

void CommunityEventsManager::OnGameStarted() {
  ActivateBadge(false);
  // While this is set, neither OnEventTimeFinish nor UpdatePlayersDataScore settles the event,
  // which keeps both from opening the reward screen during a level.
  isGameRunning = true;
}

void CommunityEventsManager::OnEventTimeFinish() {
  if (!isGameRunning) CheckPlayerCanGetReward(false);
}

void CommunityEventsManager::OnCooldownFinish() {
  CreateNextEvent(false);
}

void CommunityEventsManager::OnEventTargetSuccess() {
  CheckPlayerCanGetReward(false);
}

// The end is stored before the cooldown is worked out from it, so the cooldown counts from the
// moment of the answer.
void CommunityEventsManager::OnRewardsGet() {
  if (mainScreenHandler) mainScreenHandler->HideEventPopup();
  EndEventNow();
  StartCooldownOrNextEvent();
}

void CommunityEventsManager::HideEndScreen() {
  if (mainScreenHandler) mainScreenHandler->HideEndScreen();
}

void CommunityEventsManager::UpdateProgressPopupBar() {
  if (mainScreenHandler) mainScreenHandler->UpdateProgressBar();
}

void CommunityEventsManager::CheckPlayerCanGetReward(bool isFromStart) {
  // A next event whose start bonus alone reached its target would otherwise end itself for ever.
  if (checkingReward_) return;
  checkingReward_ = true;
  const bool due = CanPlayerGetReward();
  if (mainScreenHandler) mainScreenHandler->HideEventPopup();
  if (due) {
    if (mainScreenHandler) mainScreenHandler->ShowRewardScreen();
  } else {
    // An event found already over at set-up keeps its stored end. With a Cooldown of 30, one that
    // ended 10 minutes before the launch has 20 minutes of cooldown left.
    if (!isFromStart) EndEventNow();
    StartCooldownOrNextEvent();
  }
  checkingReward_ = false;
}

// Restarts the timer with no duration, so that the stored text marks this moment as the end to
// which the cooldown is added.
void CommunityEventsManager::EndEventNow() {
  EventTimer.Active(TimeSpan::zero());
  SetCurrentEventStartDate(EventTimer.GetSaveData());
}

// A cooldown that ran out while the game was closed leads straight to the next event.
void CommunityEventsManager::StartCooldownOrNextEvent() {
  CooldownTimer.Load(CurrentEventCooldownDataString());
  if (CooldownTimer.IsActive()) {
    if (mainScreenHandler) {
      mainScreenHandler->SetupBadge();
      mainScreenHandler->ActivateBadge(true);
    }
  } else {
    CreateNextEvent(false);
  }
}

// The order matters. The active ID is settled first, because the duration and the number of
// players come from its definition. The old saves go before PreparePlayerList, which leaves a list
// that is not empty as it is.
void CommunityEventsManager::CreateNextEvent(bool isInit) {
  if (!EventQueExists()) {
    // With an InitialLevel of 10, a level value of 9 gets a queue that begins with event 0, while
    // a value of 12 gets one without it.
    CreateNewEventQue(SafeAdd(PlayerLevel(), 1) == InitialLevel());
    const CommunityEventsData* next = GetNextEventDataFromQue();
    SetActiveEventID(next ? next->eventID : settings->eventsData.front().eventID);
  } else if (!isInit && ActiveEventID() == 0) {
    UpdateEventQue();
  }
  ClearEventSaves();
  StartNewEvent();
  // A cooldown timer still running would make RemainingTime report the cooldown instead of the new
  // event.
  CooldownTimer = {};
  playerHandler->PreparePlayerList();
  playerHandler->UpdatePlayersDataScore();
  if (mainScreenHandler) {
    mainScreenHandler->SetupBadge();
    mainScreenHandler->ActivateBadge(true);
    mainScreenHandler->SetupLeaderBoard();
  }
  // Needs the rows built by the update above. The second update then brings the bonuses into the
  // total and the ranking.
  playerHandler->AddInitialFakeScore();
  playerHandler->UpdatePlayersDataScore();
  if (mainScreenHandler) {
    mainScreenHandler->UpdateLeaderboardFields();
    mainScreenHandler->UpdateProgressBar();
  }
}

// Definitions 0, 1 and 2 give "0-1-2" for an initial queue and "1-2" otherwise. If ID 0 is defined
// last, the text ends in a dash, which EventQueList skips.
void CommunityEventsManager::CreateNewEventQue(bool isInitial) {
  std::string queue = isInitial ? "0-" : "";
  const auto& events = settings->eventsData;
  for (const CommunityEventsData& event : events) {
    if (event.eventID == 0) continue;
    queue += std::to_string(event.eventID);
    if (&event != &events.back()) queue += "-";
  }
  Prefs().SetString(EventQueKey, queue);
}

// Moves the active ID to the back and activates the new front: "0-1-2" with 0 active becomes
// "1-2-0" with 1 active. An active ID missing from the queue is added, and it stays active if the
// new front has no definition.
void CommunityEventsManager::UpdateEventQue() {
  std::vector<int> queue = EventQueList();
  const int active = ActiveEventID();
  if (const auto found = std::ranges::find(queue, active); found != queue.end()) {
    queue.erase(found);
  }
  queue.push_back(active);
  Prefs().SetString(EventQueKey, fmt::format("{}", fmt::join(queue, "-")));
  const CommunityEventsData* next = GetNextEventDataFromQue();
  SetActiveEventID(next ? next->eventID : active);
}

void CommunityEventsManager::ClearEventSaves() {
  SetPlayerJoinedEvent(false);
  SetReminderAppearBefore(false);
  SetPlayerGotReward(false);
  Prefs().SetInt(UserScoreKey, 0);
  _fakePlayersTotalProgress = 0;
  // Also deletes the stored list, so that new players are drawn and no extra score carries over
  // into the next event.
  playerHandler->ClearPlayers();
}

void CommunityEventsManager::StartNewEvent() {
  EventTimer.Active(Minutes(ActiveEventData().eventDuration));
  SetCurrentEventStartDate(EventTimer.GetSaveData());
}

bool CommunityEventsManager::OnGameSuccess() {
  if (!IsFeatureActive()) return false;
  if (SafeAdd(_tempPlayerLevel, 1) < InitialLevel() || !EventTimer.IsActive() ||
      !IsPlayerJoinedEvent()) {
    return false;
  }
  // Runs before Save, which sets playerProgressTemporary to 0 and would leave nothing to share.
  playerHandler->EndGameScoreSharing();
  if (mainScreenHandler) mainScreenHandler->PrepareEndScreen();
  Save();
  // Recomputed after both steps, so that the total holds the banked cuts and the shares.
  playerHandler->UpdatePlayersDataScore();
  if (mainScreenHandler) mainScreenHandler->AnimateEndScreen();
  return true;
}

}  // namespace dorvent::liveops
