/*
 * Drives the event cycle from visits to the menu: entering it starts, fails or resumes the stored
 * event, then shows the widget or deals the card. That visit also sets eventModel, without which
 * level loads place no pickup. A collected pickup raises the stored count, which the next visit
 * compares with the required one. Progress lives in persistenceController, where the event index
 * selects the theme, the card and the required count.
 */
#include "liveops/pickup_events/pickup_events_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/collectibles/collectible_controller.h"
#include "core/device/time_tools.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/data/json.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/pickup_events/pickup_events_choose_reward_screen.h"
#include "liveops/pickup_events/pickup_events_gameplay_screen.h"
#include "liveops/pickup_events/pickup_events_main_menu_screen.h"
#include "liveops/pickup_events/pickup_events_progress_view.h"
#include "liveops/rewards/abstract_reward_handler.h"
#include "platform/log.h"

namespace dorvent::liveops {
namespace {

constexpr float kSecondsPerHour = 3600;

/// Hours as whole seconds, halves to the even neighbour.
int HoursToSeconds(float hours) {
  return static_cast<int>(std::nearbyint(hours * kSecondsPerHour));
}

std::int64_t WholeSecondsBetween(DateTime from, DateTime to) {
  return core::TimeTools::LocalTimeToLong(to) - core::TimeTools::LocalTimeToLong(from);
}

// Wraps around the list: of 3 entries, index 4 gives entry 1. A negative index gives the last
// entry.
template <class T>
const T& Looped(const std::vector<T>& list, int index) {
  // Lists are never empty: the settings refuse them.
  const int count = static_cast<int>(list.size());
  if (index < 0) return list.back();
  return list[index % count];
}

}  // namespace

void PickupEventsController::OnCreate() {
  // Without the fix the classic look has no reward screen; the made-over one has it anyway.
  if (!FeatureManager::Config().PickupEventsFix.IsEnabled()) chooseRewardScreen = nullptr;
  if (auto spots = core::CollectibleController::Instance()) {
    spots->LevelLoad.Add(this, &PickupEventsController::OnLevelLoad);
  }
}

void PickupEventsController::OnDestroySpecific() {
  UnsubscribeClaim();
  if (auto spots = core::CollectibleController::Instance()) {
    spots->LevelLoad.Remove(this, &PickupEventsController::OnLevelLoad);
  }
}

PickupEventsMainMenuScreen& PickupEventsController::CurrentMainMenuScreen() const {
  return core::IsUIMakeoverActive() ? *UIMakeoverMainMenuScreen : *mainMenuScreen;
}

PickupEventsGameplayScreen& PickupEventsController::CurrentGameplayScreen() const {
  return core::IsUIMakeoverActive() ? *UIMakeoverGameplayScreen : *gameplayScreen;
}

PickupEventsChooseRewardScreen* PickupEventsController::CurrentChooseRewardScreen() const {
  return (core::IsUIMakeoverActive() ? UIMakeoverChooseRewardScreen : chooseRewardScreen).get();
}

bool PickupEventsController::IsChooseRewardScreenShowing() const {
  for (const auto& screen : {chooseRewardScreen, UIMakeoverChooseRewardScreen}) {
    if (screen && screen->IsShowing()) return true;
  }
  return false;
}

int PickupEventsController::CollectiblesRequired() const {
  const std::vector<int>& counts = Settings().CollectiblesRequired();
  // Unlike the themes and cards, the counts do not loop: with {5, 8, 10}, index 1 needs 8 and
  // index 4 still needs 10.
  const int last = static_cast<int>(counts.size()) - 1;
  return counts[std::clamp(persistenceController.EventIndex(), 0, last)];
}

int PickupEventsController::TimeRemaining(DateTime now) const {
  // An event of 3600 s that began 600 s ago has 3000 s left; one that begins in 600 s gives 4200.
  // The difference is taken in 64 bits and clamped, so a start far away cannot overflow the int.
  const std::int64_t elapsed =
      WholeSecondsBetween(persistenceController.EventStartTimestamp(), now);
  const std::int64_t remaining = Settings().EventDurationSeconds() - elapsed;
  return static_cast<int>(std::clamp<std::int64_t>(remaining, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

Promise PickupEventsController::OnEnterMainMenu(Action callback) {
  // A second entry without an exit in between resolves at once and does not call the callback.
  if (!isEnabled || isMainMenuOpen) return Promise::Resolved();
  auto& store = persistenceController;
  const DateTime now = core::TimeTools::GetCurrentLocalTime();
  // Must come before the first subtraction, which works on the stored start.
  store.ReplaceDamagedTimes(now);
  int remaining = TimeRemaining(now);
  isMainMenuOpen = true;

  if (!store.IsFirstEventScheduled()) {
    store.SetEventStartTimestamp(now);
    store.SetIsFirstEventScheduled(true);
    Track("EventStart");
  }
  // An event whose count was reached is not lost by coming back late: its card is dealt below.
  const bool countReached = store.CollectibleCount() >= CollectiblesRequired();
  if (remaining <= 0 && !countReached) {
    // Failure is tracked before the new event is scheduled, because Track reads the index that
    // ScheduleNewEvent raises. The remaining time is then taken again from the new start.
    Track("EventFailed");
    ScheduleNewEvent(true, now);
    remaining = TimeRemaining(now);
  } else if (!store.IsNotificationScheduled()) {
    ScheduleNotification(store.EventStartTimestamp(), 1);
  }

  const DateTime start = store.EventStartTimestamp();
  // During the pause there is no widget and no callback, and the time of the last visit stays as
  // it was. The menu still counts as open, so an exit must follow before the next entry.
  if (now < start) {
    const double wait = platform::TotalSeconds(start - now);
    Log("[{}] Event has not yet started ({}s remaining)", kClassName, wait);
    return Promise::Resolved();
  }

  // The full duration runs from the player's first visit: an event that began 2 hours ago starts
  // over, so its start, remaining time and reminder all move to now.
  if (store.IsFirstTimeVisitingEvent()) {
    store.SetEventStartTimestamp(now);
    store.SetIsFirstTimeVisitingEvent(false);
    remaining = TimeRemaining(now);
    ScheduleNotification(now, 1);
    Track("EventStart");
    Log("[{}] User visiting this event for the first time; rewinding event duration", kClassName);
  }
  // Set before TryCompleteEvent, which hands the theme to the reward screen and can clear the
  // pointer again through CompleteEvent.
  eventModel = &Looped(Settings().Events(), store.EventIndex());
  Log("[{}] Time left for event: {}s", kClassName, remaining);

  Promise chain;
  if (store.CollectibleCount() < CollectiblesRequired()) {
    PickupEventsMainMenuScreen& widget = CurrentMainMenuScreen();
    widget.ProgressView().SetEvent(*eventModel);
    widget.ProgressView().SetProgress(store.CollectibleCount(), CollectiblesRequired());
    widget.SetTime(remaining);
    chain = widget.Show(true);
  } else {
    chain = TryCompleteEvent();
  }
  // Written only after the check for a failed event, since ScheduleNewEvent counts the pause from
  // the previous visit.
  store.SetLastAppOpenTimestamp(now);
  store.Save();

  // If a step is rejected the callback is skipped, but the returned promise still resolves once
  // the reason is logged.
  return chain
      .Then(this,
            [callback] {
              if (callback) callback();
            })
      .Catch([](const std::string& reason) {
        LogError("[{}] The event on the menu broke off: {}", kClassName, reason);
      });
}

Promise PickupEventsController::OnExitMainMenu(Action callback) {
  if (!isEnabled || !isMainMenuOpen) return Promise::Resolved();
  CurrentMainMenuScreen().Show(false);
  isMainMenuOpen = false;
  if (callback) callback();
  return Promise::Resolved();
}

// Moves on to the next event with an empty count. With a pause of 24 h and a last visit 30 h ago
// the start would lie 6 h back, so the event begins now and its first visit counts as made. With a
// last visit 10 h ago it begins in 14 h, and the first visit will restart its time.
void PickupEventsController::ScheduleNewEvent(bool relativeToLastVisit, DateTime now) {
  auto& store = persistenceController;
  store.SetCollectibleCount(0);
  store.SetIsFirstTimeVisitingEvent(true);
  store.SetEventIndex(store.EventIndex() + 1);
  const DateTime from = relativeToLastVisit ? store.LastAppOpenTimestamp() : now;
  DateTime start = from + std::chrono::seconds(HoursToSeconds(Settings().EventDelayHours()));
  store.SetEventStartTimestamp(start);
  int offset = 0;
  if (now > start) {
    start = now;
    store.SetEventStartTimestamp(start);
    store.SetIsFirstTimeVisitingEvent(false);
    Track("EventStart");
    offset = 1;
  }
  ScheduleNotification(store.EventStartTimestamp(), offset);
  store.Save();
}

// The index must already be that of the event in question, as the text comes from its theme or,
// with offset 1, from the one after it. Without authorization the scheduled flag stays as it was.
void PickupEventsController::ScheduleNotification(DateTime start, int offset) {
  auto& store = persistenceController;
  if (!store.HasNotificationAuthorization() || !notificationController) return;
  const int period = HoursToSeconds(Settings().EventDurationHours() + Settings().EventDelayHours());
  // With 48 h of event and 24 h of pause the period is 259200 s; an event that began 1000 s ago
  // gets its first reminder in 258200 s.
  const std::int64_t firstDelay =
      period - WholeSecondsBetween(start, core::TimeTools::GetCurrentLocalTime());
  const EventModel& next = Looped(Settings().Events(), store.EventIndex() + offset);
  notificationController->CancelAndScheduleRepeating(
      static_cast<int>(firstDelay), period, core::LocalizedString(Settings().NotificationTitle()),
      core::LocalizedString(next.NotificationBody()));
  store.SetIsNotificationScheduled(true);
}

// The prize depends on the rewards claimed so far and the card on the event index, so ask before a
// claim or CompleteEvent changes them. A null rewardModel means there is no prize.
ConcreteCardModel PickupEventsController::CurrentCard() const {
  const CardModel& card = Looped(Settings().CardSchedule(), persistenceController.EventIndex());
  std::string rewardId;
  const RewardCategoryModel* reached = nullptr;
  const RewardModel* reward =
      card.RewardCategoryModel()->Get(persistenceController.RewardsClaimed(), rewardId, reached);
  return {.cardType = card.CardType(), .rewardCategoryModel = reached, .rewardModel = reward};
}

Promise PickupEventsController::TryCompleteEvent() {
  if (persistenceController.CollectibleCount() < CollectiblesRequired()) {
    return Promise::Resolved();
  }
  // One handle serves the whole chain, so the screen that was shown is also the one hidden, even
  // if the look changes in between.
  const Handle<PickupEventsChooseRewardScreen> screen = CurrentChooseRewardScreen();
  if (!screen) {
    // The cohort's switches contradict each other: the game is sound, and the event keeps its
    // count for a cohort that gives it the screen.
    LogWarning(
        "[{}] The classic look has no reward screen without the PickupEventsFix switch; the "
        "event waits for the next visit",
        kClassName);
    return Promise::Resolved();
  }
  const ConcreteCardModel card = CurrentCard();
  if (!card.rewardModel) {
    // A picker without its card would have no way out. Logged by Get.
    LogWarning("[{}] Event {} has no prize to deal", kClassName,
               persistenceController.EventIndex() + 1);
    // The flag may still be true from an earlier event, and CompleteEvent would then do nothing.
    eventCompleted = false;
    CompleteEvent();
    return Promise::Resolved();
  }
  ChooseRewardView& picker = screen->ChooseRewardView();
  picker.ShowTutorial();
  picker.SetCards({card}, 1);
  if (eventModel) screen->ProgressView().SetEvent(*eventModel);
  screen->ProgressView().SetProgress(0, CollectiblesRequired());
  eventCompleted = false;

  return Promise::Resolved()
      .Then(this,
            [this, screen] {
              // A leftover subscription would grant the prize twice for one claim.
              UnsubscribeClaim();
              screen->ChooseRewardView().ClaimReward.Add(this,
                                                         &PickupEventsController::OnClaimReward);
              return screen->Show(true);
            })
      .Then(this, [this, screen] {
        UnsubscribeClaim();
        // Does nothing after a claim, which has completed the event already; a picker closed
        // without one completes it here.
        CompleteEvent();
        ClearLevelCollectibles();
        return screen->Show(false);
      });
}

void PickupEventsController::OnClaimReward(CardView& cardView, bool /*isFree*/) {
  const ConcreteCardModel& card = cardView.ConcreteCardModel();
  if (rewardHandler && card.rewardCategoryModel && card.rewardModel) {
    rewardHandler->UnlockReward(*card.rewardCategoryModel, *card.rewardModel, nullptr);
  }
  persistenceController.SetRewardsClaimed(persistenceController.RewardsClaimed() + 1);
  persistenceController.Save();
  // The prize is the player's: the event must not deal it again if the game ends before the
  // picker is closed.
  CompleteEvent();
}

void PickupEventsController::CompleteEvent() {
  if (eventCompleted) return;
  eventCompleted = true;
  // Tracked before the index moves on: the event with index 2 is reported as number 3, not 4.
  Track("EventCompleted");
  ScheduleNewEvent(false, core::TimeTools::GetCurrentLocalTime());
  persistenceController.Save();
  // The next event has not begun: this scene's levels carry none of its pickups.
  eventModel = nullptr;
}

void PickupEventsController::ClearLevelCollectibles() {
  const auto spots = core::CollectibleController::Instance();
  if (!spots) return;
  for (const Handle<core::CollectibleView>& view : spots->Collectibles()) {
    if (view) view->object().Destroy();
  }
  spots->Clear();
}

// Places at most one pickup per level load, and none until a menu visit has set eventModel. The
// handler and the graphic are set before the spot is enabled, so that it goes live complete.
void PickupEventsController::OnLevelLoad(int level) {
  if (!isEnabled || !eventModel) return;
  const auto spots = core::CollectibleController::Instance();
  const Handle<core::CollectibleView> spot =
      spots ? spots->GetRandomCollectible(level, kSpotOffset) : nullptr;
  if (!spot) return;
  spot->TriggerEnter.Add(this, &PickupEventsController::OnCollectibleTriggerEnter);
  spot->SetGraphic(eventModel->Type());
  spot->SetEnabled(true);
}

void PickupEventsController::OnCollectibleTriggerEnter(core::CollectibleView& view,
                                                       Collider& collider) {
  const auto spots = core::CollectibleController::Instance();
  if (!spots || !spots->collectibleHandler || !eventModel) return;
  if (!spots->collectibleHandler->IsPickupCollectedWithCollision(collider)) return;
  auto& store = persistenceController;
  const int count = store.CollectibleCount();
  // Removed at once, so further contacts with this pickup are not counted. A collider refused
  // above leaves the subscription in place, and the pickup can still be taken.
  view.TriggerEnter.Remove(this, &PickupEventsController::OnCollectibleTriggerEnter);
  view.SetCollected();
  spots->collectibleHandler->DoHaptics();
  core::RequestSound("unlock");

  PickupEventsGameplayScreen& bar = CurrentGameplayScreen();
  bar.ProgressView().SetEvent(*eventModel);
  // The bar is set to the old count first, from which it then counts on: from 3 to 4 of 10, say.
  bar.ProgressView().SetProgress(count, CollectiblesRequired());
  bar.ShowProgressIncrease(count + 1, *eventModel, view.object().position());

  // Stored without waiting for the animation. The count may pass the required one, so the checks
  // ask for at least that many, not for equality.
  store.SetCollectibleCount(count + 1);
  store.Save();
}

Promise PickupEventsController::RequestNotificationAccess() {
  if (!isEnabled || !notificationController) return Promise::Resolved();
  return notificationController->RequestNotificationAuthorization()
      .Then(this,
            [this] {
              Log("[{}] Notification auth granted", kClassName);
              // Only records the permission; a reminder is scheduled on a later menu visit or with
              // the next event.
              persistenceController.SetHasNotificationAuthorization(true);
              persistenceController.Save();
            })
      .Catch([](const std::string& reason) {
        LogError("[{}] Did not receive notification auth: {}", kClassName, reason);
      });
}

void PickupEventsController::Track(std::string_view name) const {
  const Json properties =
      Json::Object({{kEventNumberProperty, persistenceController.EventIndex() + 1}});
  corvane::Corvane::TrackCustomEvent(name, properties, {}, AnalyticsProviders);
}

void PickupEventsController::UnsubscribeClaim() {
  // Both looks are cleared, since the look may have changed after the subscription was made.
  for (const auto& screen : {chooseRewardScreen, UIMakeoverChooseRewardScreen}) {
    if (screen && screen->chooseRewardView) {
      screen->ChooseRewardView().ClaimReward.RemoveEvery(this,
                                                         &PickupEventsController::OnClaimReward);
    }
  }
}

}  // namespace dorvent::liveops
