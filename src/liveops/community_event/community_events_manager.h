#pragma once

#include <string>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "liveops/community_event/community_events_timer.h"
#include "services/liveops_services.h"

namespace dorvent::core {
struct CommunityEventsConfig;
}

namespace dorvent::liveops {

class CommunityEventsPlayerHandler;
class CommunityEventsScreens;
struct CommunityEventsData;
struct CommunityEventsSettings;

/// A cooperative event on a schedule: the player and generated players fill one target. It runs
/// for its duration, pays its prizes, cools down and starts the next. The state lives in
/// preferences, so that a kill at any moment loses nothing that was shown.
class CommunityEventsManager final : public core::SingletonMB<CommunityEventsManager>,
                                     public services::CommunityEventsService {
 public:
  static constexpr const char* EventStartDateKey = "CEvent_Start";
  static constexpr const char* ActiveEventIDKey = "CEvent_ActiveID";
  static constexpr const char* UserScoreKey = "CEvent_UserScore";
  static constexpr const char* EventQueKey = "CEvent_Que";
  static constexpr const char* PlayerJoinedKey = "CEvent_PlayerJoined";
  static constexpr const char* PlayerGotRewardKey = "CEvent_PlayerGotReward";
  static constexpr const char* PlayerGotRewardWithoutJoinEventKey =
      "CEvent_PlayerGotRewardWithoutJoin";
  static constexpr const char* ReminderShowsUpKey = "CEvent_ReminderShowsUp";
  /// The share of the target between which a player who has not joined is reminded.
  static constexpr float kReminderFrom = 0.45f;
  static constexpr float kReminderTo = 0.6f;

  static bool IsFeatureActive();
  /// The first-time popup belongs to the first version of the event.
  static bool FirstTimePopupCanShow();
  static const core::CommunityEventsConfig& Config();
  static int InitialLevel();
  static int Cooldown();

  bool FeatureCanEnable() const override;
  bool IsPlayerJoinedEvent() const override;
  void SetPlayerJoinedEvent(bool joined);
  static bool IsPlayerGotReward();
  static void SetPlayerGotReward(bool got);
  static bool IsPlayerGotRewardWithoutJoinEventBefore();
  static void SetPlayerGotRewardWithoutJoinEventBefore(bool got);
  static bool IsReminderAppearBefore();
  static void SetReminderAppearBefore(bool shown);
  static int UserScore();
  static int ActiveEventID();
  static void SetActiveEventID(int id);
  /// The event timer as stored: the start of the event running now, or the end of the last one.
  static std::string CurrentEventStartDate();
  static void SetCurrentEventStartDate(const std::string& text);
  static std::string EventQueString();
  static bool EventQueExists();
  static bool EventStartDateExists();
  static std::vector<int> EventQueList();

  /// The definition of the stored ID. Set-up moves a stored ID without one on, so this always
  /// finds one once set-up has run.
  const CommunityEventsData& ActiveEventData() const;
  /// Null when the queue's first ID has no definition.
  const CommunityEventsData* GetNextEventDataFromQue() const;
  bool EventSuccess() const;
  bool CanPlayerGetReward() const;
  int TotalProgress() const;
  void SetTotalProgress(int fakeTotal) { _fakePlayersTotalProgress = fakeTotal; }
  /// The text of the stored end of the event, lengthened by the cooldown.
  std::string CurrentEventCooldownDataString() const;
  /// What remains of the cooldown while it runs, else of the event.
  TimeSpan RemainingTime() const;

  void Progress(int progress, bool isTemporary) override;
  /// Banks the level's cuts.
  void Save();
  void ActivateBadge(bool active) override;

  // Called by the scene at the moments their comments give.
  /// After the scene has loaded, before a level starts.
  void Setup();
  void OnGameStarted();
  /// The badge's countdown has seen the event end.
  void OnEventTimeFinish();
  /// The badge's countdown has seen the cooldown end.
  void OnCooldownFinish();
  void OnEventTargetSuccess();
  /// The reward screen has been answered.
  void OnRewardsGet();
  void OnExitAvatarScreen();
  void OnExitFirstKnifeUnlockProgressScreen();
  void HideEndScreen();
  void UpdateProgressPopupBar();
  /// The end screen's step, after a won level. Gives whether the panel is shown.
  bool OnGameSuccess();

  void CheckPlayerCanGetReward(bool isFromStart);
  void CreateNextEvent(bool isInit);

  const CommunityEventsSettings* settings = nullptr;
  Handle<CommunityEventsPlayerHandler> playerHandler;
  Handle<CommunityEventsScreens> mainScreenHandler;
  CommunityEventsTimer EventTimer;
  CommunityEventsTimer CooldownTimer;
  bool isGameRunning = false;
  bool isFeatureSetupComplete = false;
  int playerProgressTemporary = 0;

 private:
  void LoadStoredEvent();
  void LoadActiveEvent();
  void DeferredFirstStart();
  void StartFirstEvent();
  /// Moves a stored ID that has no definition on to one that has.
  void RepairActiveEventID();
  void CreateNewEventQue(bool isInitial);
  void UpdateEventQue();
  void ClearEventSaves();
  void StartNewEvent();
  void EndEventNow();
  void StartCooldownOrNextEvent();
  static bool IsPetInFront();
  /// Leaving the pet screen may start the first event.
  void Update() override;

  bool _isInitializedBefore = false;
  bool checkingReward_ = false;
  bool wasOnAvatarScreen_ = false;
  int _tempPlayerLevel = 0;
  int _fakePlayersTotalProgress = 0;
};

}  // namespace dorvent::liveops
