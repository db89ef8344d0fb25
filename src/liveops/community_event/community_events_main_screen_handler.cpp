/*
 * Drives the event's menu badge and popup, and hands the calls for the win and reward screens on
 * to their handlers. Badge and popup both read the total and the timers from the manager, so they
 * agree on the numbers. Opening the popup activates its canvas, fills it, and starts its countdown
 * and the board's refresh. The badge runs a countdown of its own, which tells listeners when the
 * event or its cooldown has run out.
 */
#include "liveops/community_event/community_events_main_screen_handler.h"

#include <fmt/core.h>

#include "core/features/feature_manager.h"
#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "engine/ui/words.h"
#include "liveops/community_event/community_events_end_screen_handler.h"
#include "liveops/community_event/community_events_leaderboard.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/community_event/community_events_win_screen_handler.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"
#include "services/pet_service.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"

namespace dorvent::liveops {
namespace {

constexpr float kFirstPopupDelay = 0.5f;

const CommunityEventsSettings& Settings() {
  return *CommunityEventsManager::Instance()->settings;
}

// The casts come before the division, as whole numbers would give 0 for a total below the target;
// 450 of 1000 gives 0.45.
float Share(const CommunityEventsManager& manager) {
  return static_cast<float>(manager.TotalProgress()) /
         static_cast<float>(manager.ActiveEventData().targetScore);
}

void TellMakeover(bool opened) {
  if (!core::IsUIMakeoverActive()) return;
  if (const auto makeover = screens::UIMakeoverManager::Instance()) {
    opened ? makeover->OnPopupTabOpen() : makeover->OnPopupTabClose();
  }
}

}  // namespace

Handle<CommunityEventsManager> CommunityEventsProgressPopup::Manager() const {
  return CommunityEventsManager::Instance();
}

void CommunityEventsProgressPopup::Prepare() {
  PrepareRewards();
  CheckAndPreparePlayerJoin();
  UpdateProgressBar();
  CheckReminderVisuals();
  // Prepare can run again while the countdown is still going, and a second routine would write to
  // the same label.
  if (!counting_) counterCoroutine_ = StartRoutine(CountDown());
}

void CommunityEventsProgressPopup::PrepareRewards() {
  coinAmountText->SetText(ui::WithCoin(
      fmt::format("${}", FirstCoinAmount(Manager()->ActiveEventData().winRewardsList))));
}

void CommunityEventsProgressPopup::CheckAndPreparePlayerJoin() {
  joinButton->SetActive(!Manager()->IsPlayerJoinedEvent());
  CheckReminderVisuals();
}

void CommunityEventsProgressPopup::CheckReminderVisuals() {
  CommunityEventsManager& manager = *Manager();
  // A total of 0 is raised to 1 here, so this check writes to the shared progress. Prepare reaches
  // it through CheckAndPreparePlayerJoin before drawing the bar, which then shows the raised
  // total.
  if (manager.TotalProgress() == 0) manager.SetTotalProgress(1);
  const float share = Share(manager);
  // Either the reminder or the timer is shown, not both. The two ends of the range count as inside
  // it, and joining brings the timer back.
  const bool remind = share >= CommunityEventsManager::kReminderFrom &&
                      share <= CommunityEventsManager::kReminderTo &&
                      !manager.IsPlayerJoinedEvent();
  halfwayVictoryObject->SetActive(remind);
  timerObject->SetActive(!remind);
}

void CommunityEventsProgressPopup::UpdateProgressBar() {
  CommunityEventsManager& manager = *Manager();
  const int target = manager.ActiveEventData().targetScore;
  maxProgressText->SetText("/" + ui::WithThousands(target));
  const int total = manager.TotalProgress();
  const float seconds = Settings().progressFillAnimationTime;
  // Counts on from what it showed, in whole points.
  const int from = std::exchange(shownProgress_, total);
  progressText->SetText(ui::WithThousands(from));
  TweenBetween<int>(*progressText, from, total, seconds, [label = progressText](int shown) {
    if (label) label->SetText(ui::WithThousands(shown));
  });
  ui::TweenSlider(*progressSlider, Share(manager), seconds);
}

Routine CommunityEventsProgressPopup::CountDown() {
  counting_ = true;
  while (Manager() && Manager()->RemainingTime() > TimeSpan::zero()) {
    timeText->SetText(CountdownText(Manager()->RemainingTime()));
    co_await RealSeconds(1);
  }
  // Time that ran out while the popup was up, or was skipped by a clock set on, reads as none.
  if (Manager()) timeText->SetText(CountdownText(TimeSpan::zero()));
  counting_ = false;
}

void CommunityEventsProgressPopup::ShowEventPopup() {
  // Active first: its countdown and the board's refresh are routines of its objects.
  myCanvas->SetActive(true);
  Prepare();
  leaderboardManager->PrepareVisual();
}

void CommunityEventsProgressPopup::Hide() {
  // A stopped routine does not reach the line that clears counting_, so it is cleared here;
  // otherwise the next Prepare would start no countdown.
  counterCoroutine_.Stop();
  counting_ = false;
  myCanvas->SetActive(false);
}

// The first click joins and hides the button, while a click from a player who has already joined
// closes the popup.
void CommunityEventsProgressPopup::OnClick_JoinButton() {
  CommunityEventsManager& manager = *Manager();
  if (manager.IsPlayerJoinedEvent()) {
    Hide();
    return;
  }
  manager.SetPlayerJoinedEvent(true);
  CheckAndPreparePlayerJoin();
}

void CommunityEventsMainScreenHandler::ActivateBadge(bool active) {
  badgeTransform->SetActive(active);
  // The old countdown is stopped before a new one starts, or two of them would write the label and
  // raise the finish events twice.
  badgeCounterCoroutine_.Stop();
  if (active && CommunityEventsManager::EventStartDateExists()) {
    badgeCounterCoroutine_ = StartRoutine(BadgeCountDown());
  }
}

Routine CommunityEventsMainScreenHandler::BadgeCountDown() {
  const auto manager = CommunityEventsManager::Instance();
  // Noted before the waiting starts, because at the end both timers may be idle and the event to
  // raise depends on which one was being counted.
  const bool countingCooldown = manager->CooldownTimer.IsActive();
  TimeSpan remaining = manager->RemainingTime();
  while (remaining > TimeSpan::zero()) {
    remaining = manager->RemainingTime();
    if (remaining > TimeSpan::zero()) timeText->SetText(CountdownText(remaining));
    // The pass that finds no time left waits as well, so the finish is raised about a second
    // later, with the label still on its last positive time.
    co_await RealSeconds(1);
  }
  if (!manager->EventTimer.IsActive() && !countingCooldown) {
    onEventTimerFinish.RaiseEmpty();
  } else if (countingCooldown && !manager->EventTimer.IsActive() &&
             !manager->CooldownTimer.IsActive()) {
    onCooldownFinish.RaiseEmpty();
  }
}

void CommunityEventsMainScreenHandler::SetupBadge() {
  if (!CommunityEventsManager::IsFeatureActive()) return;
  // Raised once, however often the badge is dressed again.
  if (core::IsUIMakeoverActive() && !std::exchange(badgeRaised_, true)) {
    Object& badge = *badgeTransform;
    badge.SetLocalPosition(badge.localPosition() + Vec3(0, kMadeOverBadgeRise, 0));
  }
  // Hidden until UpdateProgressBar, called at the end, shows it again, which it does not do during
  // a cooldown.
  progressSlider->object().SetActive(false);
  badgeTransform->SetLocalScale(0);
  TweenScale(*badgeTransform, 1, Settings().badgeScaleAnimationTime).SetEase(Ease::OutBack);
  const auto manager = CommunityEventsManager::Instance();
  const bool cooling = manager->CooldownTimer.IsActive();
  badgeButton->interactable = !cooling;
  badgeBackground->color = cooling ? Settings().eventIconBackgroundCooldownColor
                                   : Settings().eventIconBackgroundActiveColor;
  badgeTop->color =
      cooling ? Settings().eventIconTopCooldownColor : Settings().eventIconTopActiveColor;
  UpdateProgressBar();
}

void CommunityEventsMainScreenHandler::UpdateProgressBar() {
  progressPopup->UpdateProgressBar();
  const auto manager = CommunityEventsManager::Instance();
  if (manager->CooldownTimer.IsActive()) {
    progressText->SetText("");
    return;
  }
  const float share = Share(*manager);
  progressText->SetText(ui::Percent(share));
  progressSlider->object().SetActive(true);
  ui::TweenSlider(*progressSlider, share, Settings().progressFillAnimationTime);
}

void CommunityEventsMainScreenHandler::BadgeJump() {
  const float half = Settings().badgeScaleAnimationTime / 2;
  Object& badge = *badgeTransform;
  // Half the time goes to shrinking and half to growing back: a setting of 0.4 gives 0.2 seconds
  // each way. The handle is tested before the second half, since the badge may be gone by then.
  TweenScale(badge, 0.5f, half).OnComplete([badge = Handle<Object>(badge), half] {
    if (badge) TweenScale(*badge, 1, half).SetEase(Ease::OutBack);
  });
}

void CommunityEventsMainScreenHandler::SetupLeaderBoard() {
  if (CommunityEventsManager::IsFeatureActive())
    progressPopup->leaderboardManager->SetupLeaderBoard();
}

void CommunityEventsMainScreenHandler::UpdateLeaderboardFields() {
  if (CommunityEventsManager::IsFeatureActive()) {
    progressPopup->leaderboardManager->UpdateLeaderboardFields();
  }
}

void CommunityEventsMainScreenHandler::ShowEventPopup() {
  OnEventPopupOpen.RaiseEmpty();
  progressPopup->ShowEventPopup();
  screens::PromoHelper::Hide();
  TellMakeover(true);
}

void CommunityEventsMainScreenHandler::HideEventPopup() {
  // Without this check, hiding a popup that is not up would raise the close event and bring the
  // promo back with no opening to match.
  if (!progressPopup->myCanvas->activeSelf()) return;
  OnEventPopupClose.RaiseEmpty();
  progressPopup->Hide();
  screens::PromoHelper::Show();
  TellMakeover(false);
}

void CommunityEventsMainScreenHandler::ShowFirstTimePopup(bool active) {
  StartRoutine(ShowFirstTime(active));
}

Routine CommunityEventsMainScreenHandler::ShowFirstTime(bool active) {
  // Only showing is held back by half a second; hiding waits for 0 seconds. With the first-knife
  // feature active and no PetService found, the wait is skipped altogether.
  if (!shop::FirstKnifeUnlockChangeManager::IsFeatureActive() || Find<services::PetService>()) {
    co_await RealSeconds(active ? kFirstPopupDelay : 0);
  }
  firstTimePopup->SetActive(active);
  if (active) {
    OnFirstJoinPopupOpen.RaiseEmpty();
    screens::PromoHelper::Hide();
    TellMakeover(true);
  } else {
    OnFirstJoinPopupClose.RaiseEmpty();
  }
}

void CommunityEventsMainScreenHandler::OnClick_FirstTimeContinue() {
  firstTimePopup->SetActive(false);
  OnFirstJoinPopupClose.RaiseEmpty();
  // The event's popup takes over the chrome that the first-time popup hid.
  ShowEventPopup();
}

void CommunityEventsMainScreenHandler::ShowRewardScreen() {
  winScreenHandler->Prepare();
  winScreenHandler->AnimateAppearing(false);
}

void CommunityEventsMainScreenHandler::PrepareEndScreen() {
  // Has to come before AnimateEndScreen, which plays from the numbers set here, and before the
  // level's cuts join the shared total, or Prepare would count them twice.
  endScreenHandler->OnDisplay();
  endScreenHandler->Prepare();
}

void CommunityEventsMainScreenHandler::AnimateEndScreen() {
  endScreenHandler->AnimateProgress();
}

void CommunityEventsMainScreenHandler::HideEndScreen() {
  endScreenHandler->Hide();
}

}  // namespace dorvent::liveops
