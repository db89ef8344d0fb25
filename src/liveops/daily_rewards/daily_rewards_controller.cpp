/*
 * Works out which day of the reward calendar today is, deals the prize cards for its days and runs
 * a claim from opening to closing. Entering the menu, or a day turning while it is up,
 * recalculates the streak and refreshes the menu button. A tap, or enough menu visits, then opens
 * the overview, which hands over to the card picker while today's free card is unclaimed. The
 * preferences hold the streak, the claims and the category offsets; currentDay mirrors the stored
 * streak length, so CalculateStreak has to run before code that reads currentDay.
 */
#include "liveops/daily_rewards/daily_rewards_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/device/time_tools.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/promises/promise_tools.h"
#include "corvane/corvane.h"
#include "engine/scene/shared.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_screen.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/daily_rewards/daily_rewards_main_menu_screen.h"
#include "liveops/daily_rewards/daily_rewards_overview_screen.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/rewards/abstract_reward_handler.h"
#include "platform/log.h"

namespace dorvent::liveops {
namespace {

constexpr std::string_view kClassName = "DailyRewardsController";
/// The handler of the game never turns a prize down. One that turned them all down would
/// otherwise keep the calendar looking for ever.
constexpr int kMostSkippedRewards = 100;

/// Whatever the preferences hold, counts stop at the largest int rather than overflow.
int Plus(int value, std::int64_t more) {
  // The 64-bit parameter makes the whole sum 64-bit: 2147483647 plus 1 is computed as 2147483648
  // and then clamped back, where an int sum would already have overflowed.
  return static_cast<int>(std::clamp<std::int64_t>(value + more, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

/// Menu visits of this run, whatever scene counted them.
struct MainMenuVisits {
  int mainMenuOpenedCount = 0;
};

}  // namespace

const corvane::AnalyticsProviders DailyRewardsController::AnalyticsProviders = {
    corvane::AnalyticsProvider::GameAnalytics,
    corvane::AnalyticsProvider::OstrelAnalytics,
    corvane::AnalyticsProvider::AppAnalytics,
};

// ClaimLength counts free cards won, while currentDay counts from 0. With two claims on day 2 the
// test is 2 <= 2 and the card is open; winning it makes 3 <= 2, which closes the day.
bool DailyRewardsController::IsClaimable() const {
  return persistenceController.ClaimLength() <= currentDay;
}

DailyRewardsMainMenuScreen& DailyRewardsController::MainMenuScreen() const {
  return core::IsUIMakeoverActive() ? *mainMenuScreenUIMakeover : *mainMenuScreen;
}

DailyRewardsOverviewScreen& DailyRewardsController::OverviewScreen() const {
  return core::IsUIMakeoverActive() ? *overviewScreenUIMakeover : *overviewScreen;
}

void DailyRewardsController::OnEnterMainMenu(bool isDailyRewardsEnabled) {
  if (!isEnabled || isMainMenuOpen) return;
  if (!initialized) {
    // Both looks are subscribed, since the active one is looked up afresh on each use. The
    // initialized flag keeps later visits from adding the callback again.
    for (const auto& screen : {mainMenuScreen, mainMenuScreenUIMakeover}) {
      screen->Open.Add(this, &DailyRewardsController::OpenOverviewScreen);
    }
    initialized = true;
  }
  // Counted before the check below, so a visit with the calendar switched off for that call still
  // brings the automatic opening nearer.
  const int openedCount = ++Shared<MainMenuVisits>().mainMenuOpenedCount;
  if (!isDailyRewardsEnabled) return;

  isMainMenuOpen = true;
  dayWatch.Reset();
  CalculateStreak(core::TimeTools::GetCurrentLocalTime());
  ShowMainMenuScreen(true);
  // With a setting of 2, the first visit of the run just shows the button and the second opens the
  // calendar by itself, provided today's card is unclaimed.
  if (openedCount >= settings.TryShowClaimableDayAfterMainMenuOpenCount() && IsClaimable()) {
    OpenOverviewScreen();
  }
}

void DailyRewardsController::OnExitMainMenu() {
  if (!isEnabled) return;
  ShowMainMenuScreen(false);
  isMainMenuOpen = false;
}

void DailyRewardsController::Update() {
  // While the calendar is up, the day it shows is the one it was opened on; it moves on after.
  if (!isMainMenuOpen || OverviewScreen().IsShowing()) return;
  if (!dayWatch.Turned()) return;
  CalculateStreak(core::TimeTools::GetCurrentLocalTime());
  ShowMainMenuScreen(true);
}

void DailyRewardsController::ShowMainMenuScreen(bool show) {
  const bool madeOver = core::IsUIMakeoverActive();
  mainMenuScreen->object().SetActive(show && !madeOver);
  mainMenuScreenUIMakeover->object().SetActive(show && madeOver);
  if (show) {
    MainMenuScreen().ShowProgress(currentDay, persistenceController.UninterruptedStreakLength(),
                                  IsClaimable());
  }
}

// The stored start plus the stored length gives the last day counted, which is compared with
// today. A start on 10 March with length 2 means 12 March was counted last: on the 12th nothing
// changes, on the 13th the length becomes 3, and on the 14th or the 11th the streak is broken.
// Calling it again on the same day is harmless to the count.
void DailyRewardsController::CalculateStreak(DateTime now) {
  auto& store = persistenceController;
  std::optional<DateTime> start = store.StreakStartTimestamp();
  if (!start) {
    store.SetStreakStartTimestamp(now);
    store.Save();
    start = now;
  }
  // A length that no calendar reaches was not written by one: the streak is broken.
  const int length = store.StreakLength();
  // A length equal to TotalDayCount is accepted, because that value is saved below before
  // StartNewCalendar sets it back to 0. A run that ended between the two saves resumes from it.
  const bool damaged = length < 0 || length > TotalDayCount;
  // A damaged length is left out of the date sum, so a wild number from the preferences cannot
  // push the date out of range.
  const DateTime lastCounted = *start + std::chrono::days(damaged ? 0 : length);
  Log("[{}] CurrentDate = {}, StreakStartDate = {}", kClassName, now.ToRoundTripText(),
      lastCounted.ToRoundTripText());

  // Calendar days as the local clock shows them, so the ends of months and years count as any
  // other night.
  const int lastCountedDay = lastCounted.dayNumber();
  bool broken = damaged;
  if (damaged) {
    LogWarning("[{}] The calendar's length of {} days cannot be, so it starts again", kClassName,
               length);
  } else if (now.dayNumber() == lastCountedDay + 1) {
    store.SetStreakLength(length + 1);
    store.SetUninterruptedStreakLength(Plus(store.UninterruptedStreakLength(), 1));
    store.Save();
  } else if (now.dayNumber() != lastCountedDay) {
    broken = true;  // A missed day, or a clock set back.
  }
  currentDay = store.StreakLength();
  // On the day after the fifth, length 4 has just become 5, so a new calendar starts with broken
  // false and the count of days in a row survives.
  if (store.StreakLength() >= TotalDayCount || broken) StartNewCalendar(broken, now);
}

// The old calendar is dealt before anything is written. GetCardData builds card ids from
// StreakCount, so raising that first would make the claimed cards look unclaimed and leave the
// category offsets where they were.
void DailyRewardsController::StartNewCalendar(bool broken, DateTime now) {
  auto& store = persistenceController;
  const ScheduleModel schedule = GetCardData();
  CategoryCounts claimed;
  for (const ConcreteDayModel& day : schedule.Days) {
    for (const ConcreteCardModel& card : day.Cards()) {
      if (card.isClaimed) ++claimed[card.rewardCategoryModel];
    }
  }
  for (const auto& [category, count] : claimed) {
    // The next calendar starts past both the claimed and the skipped prizes: an offset of 4 with
    // two claimed and one skipped becomes 7. A category with no claimed card is not visited here
    // and keeps its offset.
    const auto skipped = schedule.UnavailableRewards.find(category);
    const int unavailable = skipped == schedule.UnavailableRewards.end() ? 0 : skipped->second;
    store.SetRewardTypeStartOffset(*category, Plus(store.GetRewardTypeStartOffset(*category),
                                                   std::int64_t{count} + unavailable));
  }

  store.SetStreakCount(Plus(store.StreakCount(), 1));
  store.SetStreakStartTimestamp(now);
  store.SetStreakLength(0);
  store.SetClaimLength(0);
  if (broken) store.SetUninterruptedStreakLength(0);
  currentDay = 0;
  store.Save();
  Log("[{}] Streak is reset, current streak offset = {}", kClassName, store.StreakCount());
}

// Two counters per category drive the deal. Within a day, running moves on for each slot, so its
// cards differ; carried moves on just for claimed or skipped prizes and seeds the next day, so
// unclaimed prizes come round again. With a start offset of 10 and two slots of one category on
// day 0, they get indices 10 and 11; if the first is claimed, day 1 begins at 11.
ScheduleModel DailyRewardsController::GetCardData() {
  CategoryCounts carried;
  CategoryCounts unavailable;
  ScheduleModel schedule;
  const int streakCount = persistenceController.StreakCount();
  const auto& days = settings.Days();
  for (int d = 0; d < static_cast<int>(days.size()); ++d) {
    CategoryCounts running = carried;
    ConcreteDayModel& dealt = schedule.Days.emplace_back();
    const auto& slots = days[d].Cards();
    for (int c = 0; c < static_cast<int>(slots.size()); ++c) {
      const RewardCategoryModel* category = slots[c].rewardCategoryType;
      running.try_emplace(category, 0);
      carried.try_emplace(category, 0);
      // Calendar 3, day 1, slot 0 gives "3_1_0". Since the calendar number is part of the id, a
      // new calendar starts unclaimed without old claim flags being cleared.
      const std::string id = fmt::format("{}_{}_{}", streakCount, d, c);
      const bool claimed = persistenceController.IsCardClaimed(id);

      const int start = persistenceController.GetRewardTypeStartOffset(*category);
      // After kMostSkippedRewards refusals in a row the loop ends, and the prize at the index
      // reached is dealt without asking.
      for (int skipped = 0; skipped < kMostSkippedRewards; ++skipped) {
        if (IsRewardAvailable(*category, Plus(start, running[category]), d == currentDay)) break;
        ++running[category];
        ++carried[category];
        ++unavailable[category];
      }
      std::string rewardId;
      const RewardCategoryModel* reached = nullptr;
      const RewardModel* reward = category->Get(Plus(start, running[category]), rewardId, reached);
      if (reward) {
        dealt.cards.push_back({
            .cardType = slots[c].cardType,
            .id = id,
            .rewardCategoryModel = reached,
            .rewardModel = reward,
            .isClaimed = claimed,
        });
      }
      ++running[category];
      if (claimed) ++carried[category];
    }
  }
  schedule.UnavailableRewards = std::move(unavailable);
  return schedule;
}

// A stored answer wins over the handler. Answers for today's cards are stored when first asked, so
// dealing the day again gives the same prizes even if the handler's answer changes, for instance
// once a prize has been unlocked. Without a handler, a prize counts as available.
bool DailyRewardsController::IsRewardAvailable(const RewardCategoryModel& category, int index,
                                               bool cache) {
  std::string rewardId;
  const RewardCategoryModel* reached = nullptr;
  const RewardModel* reward = category.Get(index, rewardId, reached);
  if (!reward) return true;  // Nothing to skip to; the card is left out.
  if (const auto stored = persistenceController.GetRewardAvailability(rewardId)) return *stored;
  const bool available = !rewardHandler || rewardHandler->IsRewardAvailable(*reward);
  if (cache) {
    persistenceController.SetRewardAvailability(rewardId, available);
    persistenceController.Save();
  }
  return available;
}

void DailyRewardsController::OpenOverviewScreen() {
  auto& overview = OverviewScreen();
  if (overview.IsShowing()) return;  // A second tap while it opens.
  const ScheduleModel schedule = GetCardData();
  const int claimedDays = persistenceController.ClaimLength();
  // The number of claims is passed as the unlocked days too, so today's row opens unfilled and
  // AnimateToDay can fill it. With two claims on day 2, rows 0 and 1 open filled.
  overview.SetDayProgress(claimedDays, currentDay, claimedDays, schedule.Days);
  overview.ShowStreak(Plus(persistenceController.UninterruptedStreakLength(), 1));
  if (currentDay < static_cast<int>(schedule.Days.size()) &&
      schedule.Days[currentDay].Cards().size() == 1) {
    chooseRewardScreen->ChooseRewardView().ShowTutorial();
  }

  // The handle pins the look that was opened. Asking OverviewScreen() again in a later step could
  // return the other twin if the look had changed meanwhile.
  const Handle<DailyRewardsOverviewScreen> screen = overview;
  Promise::Resolved()
      .Then(*this,
            [screen] {
              screen->BlockInput(true);
              return screen->Show(true);
            })
      .Then(*this, [this, schedule] { return TryClaimDailyReward(schedule); })
      .Then(*this, [screen] { screen->BlockInput(false); })
      .Then(*this, [screen] { return screen->WaitUntilHidden(); })
      .Catch([this, screen](const std::string& why) {
        LogError("[{}] The calendar failed: {}", kClassName, why);
        if (screen) Recover(*screen);
      });
}

// Runs after the overview has appeared, with its input blocked. When there is nothing to claim it
// resolves at once, which lets the caller unblock the overview for browsing.
Promise DailyRewardsController::TryClaimDailyReward(const ScheduleModel& schedule) {
  if (!IsClaimable()) return Promise::Resolved();
  const Handle<DailyRewardsOverviewScreen> overview = OverviewScreen();
  const Handle<ChooseRewardScreen> picker = chooseRewardScreen;
  std::vector<ConcreteCardModel> today;
  if (currentDay < static_cast<int>(schedule.Days.size())) {
    today = schedule.Days[currentDay].Cards();
  }
  if (today.empty()) {
    // The picker would have nothing to turn, and so no way out.
    LogWarning("[{}] Day {} has no prize to deal", kClassName, currentDay + 1);
    return Promise::Resolved();
  }
  picker->ChooseRewardView().SetCards(today, 1);

  return Promise::Resolved()
      .Then(*this,
            [this, picker] {
              // Clears a subscription left by an earlier claim, so that one card is not rewarded
              // twice.
              UnsubscribeClaim();
              picker->ChooseRewardView().ClaimReward.Add(this,
                                                         &DailyRewardsController::OnClaimReward);
              return core::PromiseTools::Duration(settings.SequenceDelayBeforeFill());
            })
      .Then(*this, [this, overview] { return overview->AnimateToDay(currentDay); })
      .Then(*this,
            [this] {
              return core::PromiseTools::Duration(settings.SequenceDelayBeforeChooseReward());
            })
      .Then(*this, [picker] { return picker->Show(true); })
      .Then(*this, [picker] { return picker->WaitUntilClose(); })
      .Then(*this, [this, picker, overview] {
        UnsubscribeClaim();
        // Its promise is not returned, so closing does not wait for the answer about
        // notifications. Hiding the overview below resolves its hide promise, which ends the wait
        // in OpenOverviewScreen.
        TryScheduleNotification();
        picker->Show(false);
        return overview->Show(false);
      });
}

// The free card raises ClaimLength and so ends the day's claim; the others leave it alone and
// report a different event. The card is marked and saved before its prize is unlocked, so the
// record of the claim comes first.
void DailyRewardsController::OnClaimReward(CardView& cardView, bool isFree) {
  const ConcreteCardModel& card = cardView.ConcreteCardModel();
  auto& store = persistenceController;
  Json properties = Json::Object({{"Day", Plus(store.UninterruptedStreakLength(), 1)}});
  std::string_view name = "DailyRewardRVWatched";
  if (isFree) {
    store.SetClaimLength(Plus(store.ClaimLength(), 1));
    store.Save();
    name = "DayClaimed";
  }
  corvane::Corvane::TrackCustomEvent(name, properties, {}, AnalyticsProviders);
  store.SetCardClaimed(card.id);
  store.Save();
  if (rewardHandler && card.rewardCategoryModel && card.rewardModel) {
    rewardHandler->UnlockReward(*card.rewardCategoryModel, *card.rewardModel, nullptr);
  }
  if (isMainMenuOpen) {
    MainMenuScreen().ShowProgress(currentDay, store.UninterruptedStreakLength(), IsClaimable());
  }
}

void DailyRewardsController::TryScheduleNotification() {
  if (!isEnabled || !notificationController) return;
  notificationController->RequestNotificationAuthorization()
      .Then(*this,
            [this] {
              const float seconds = settings.NotificationOffsetHours() * 3600.0f;
              const int delay = static_cast<int>(std::nearbyint(seconds));
              notificationController->CancelAndScheduleRepeating(
                  delay, delay, core::LocalizedString(settings.NotificationTitle()),
                  core::LocalizedString(settings.NotificationBody()));
            })
      .Catch([](const std::string& why) {
        LogError("[{}] The reminder could not be scheduled: {}", kClassName, why);
      });
}

// The chain can fail at any step, so this undoes the picker's part whether or not it had been
// reached.
void DailyRewardsController::Recover(DailyRewardsOverviewScreen& overview) {
  UnsubscribeClaim();
  if (chooseRewardScreen) {
    chooseRewardScreen->blocker->SetActive(false);
    chooseRewardScreen->Show(false);
  }
  // The calendar stays up, as it was, with its close button live.
  overview.BlockInput(false);
}

void DailyRewardsController::UnsubscribeClaim() {
  if (!chooseRewardScreen) return;
  chooseRewardScreen->ChooseRewardView().ClaimReward.RemoveEvery(
      this, &DailyRewardsController::OnClaimReward);
}

// The screens' callbacks point at this controller and must go with it. A screen may itself be gone
// already, hence the check.
void DailyRewardsController::OnDestroySpecific() {
  for (const auto& screen : {mainMenuScreen, mainMenuScreenUIMakeover}) {
    if (screen) screen->Open.RemoveEvery(this, &DailyRewardsController::OpenOverviewScreen);
  }
  UnsubscribeClaim();
}

}  // namespace dorvent::liveops
