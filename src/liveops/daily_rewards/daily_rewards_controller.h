#pragma once

#include <map>
#include <optional>

#include "core/device/day_watch.h"
#include "core/managers/singleton_mb.h"
#include "corvane/analytics_provider.h"
#include "liveops/daily_rewards/daily_rewards_persistence_controller.h"
#include "liveops/daily_rewards/daily_rewards_settings_model.h"
#include "liveops/rewards/reward_settings_model.h"
#include "services/liveops_services.h"

namespace dorvent::liveops {

class AbstractRewardHandler;
class CardView;
class ChooseRewardScreen;
class NotificationController;
class DailyRewardsMainMenuScreen;
class DailyRewardsOverviewScreen;

/// The five-day calendar of reward cards. Each calendar day in a row moves today on by one; today's
/// cards may be claimed once, one free and the others for a video each. A missed day starts a new
/// calendar and breaks the count of days in a row; the day after the fifth starts one and keeps it.
/// Every category keeps where its prizes got to, so later calendars go on from there.
class DailyRewardsController final : public core::SingletonMB<DailyRewardsController>,
                                     public services::DailyRewardsService {
 public:
  static constexpr int TotalDayCount = 5;

  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled) { isEnabled = enabled; }
  void SetFeatureEnabled(bool enabled) override { SetIsEnabled(enabled); }
  void OnEnterMainMenu(bool isDailyRewardsEnabled) override;
  void OnExitMainMenu() override;

  const DailyRewardsSettingsModel& Settings() const { return settings; }
  /// The templates of the cards that the overview shows.
  const RewardSettingsModel& RewardSettings() const { return rewardSettings; }

  /// The calendar as it is dealt now: claimed cards, and the prizes of the others.
  ScheduleModel GetCardData();
  /// Works out today's day of the calendar for that local time, and starts a new calendar when
  /// the last one is over or a day was missed.
  void CalculateStreak(DateTime now);
  void OpenOverviewScreen();

  /// Today's free card has not been won yet.
  bool IsClaimable() const;
  int CurrentDay() const { return currentDay; }
  DailyRewardsPersistenceController& Persistence() { return persistenceController; }

  /// Providers of the calendar's analytics.
  static const corvane::AnalyticsProviders AnalyticsProviders;

  Handle<AbstractRewardHandler> rewardHandler;
  Handle<NotificationController> notificationController;
  DailyRewardsSettingsModel settings;
  RewardSettingsModel rewardSettings;
  // The classic and the made-over twins.
  Handle<DailyRewardsMainMenuScreen> mainMenuScreen;
  Handle<DailyRewardsMainMenuScreen> mainMenuScreenUIMakeover;
  Handle<DailyRewardsOverviewScreen> overviewScreen;
  Handle<DailyRewardsOverviewScreen> overviewScreenUIMakeover;
  Handle<ChooseRewardScreen> chooseRewardScreen;

 private:
  using CategoryCounts = std::map<const RewardCategoryModel*, int>;

  void OnDestroySpecific() override;
  /// A day that passes while the menu stays up moves the badge on to it.
  void Update() override;

  DailyRewardsMainMenuScreen& MainMenuScreen() const;
  DailyRewardsOverviewScreen& OverviewScreen() const;
  void ShowMainMenuScreen(bool show);
  void StartNewCalendar(bool broken, DateTime now);
  bool IsRewardAvailable(const RewardCategoryModel& category, int index, bool cache);
  Promise TryClaimDailyReward(const ScheduleModel& schedule);
  void OnClaimReward(CardView& card, bool isFree);
  void TryScheduleNotification();
  /// After a failure: nothing may be left blocking the menu, and the calendar can be closed.
  void Recover(DailyRewardsOverviewScreen& overview);
  void UnsubscribeClaim();

  int currentDay = 0;
  bool isEnabled = false;
  bool isMainMenuOpen = false;
  bool initialized = false;
  core::DayWatch dayWatch;
  DailyRewardsPersistenceController persistenceController;
};

}  // namespace dorvent::liveops
