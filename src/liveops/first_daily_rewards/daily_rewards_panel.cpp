/*
 * Runs the strip's screen, the unused skipped-day card and the menu badge. Opening settles the
 * streak, hands each icon its reward, and then shows either the reward panel, when something is
 * due, or the strip. DailyRewards owns the list of rewards; the icons hold copies, which have to
 * be handed out again after each change. The isShowing flag keeps opening and closing in pairs.
 */
#include "liveops/first_daily_rewards/daily_rewards_panel.h"

#include <chrono>

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/first_daily_rewards/daily_rewards.h"
#include "liveops/first_daily_rewards/day_icon.h"
#include "liveops/first_daily_rewards/reward_panel.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"

namespace dorvent::liveops {
namespace {

constexpr float kStripSeconds = 1.0f;

bool IsSwitchedOn() {
  return FeatureManager::Config().DailyRewards.IsEnabled();
}

}  // namespace

// The time 21:30:15 leaves 8985 seconds: 8985 / 3600 is 2, 149 minutes leave 29, and 45 seconds
// remain, so it reads "02:29:45". Fractions of a second are dropped.
std::string DailyRewardsPanel::CountdownText(TimeSpan left) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void DailyRewardsPanel::OnStart() {
  if (!IsSwitchedOn()) {
    object().SetActive(false);
    return;
  }
  // Everything is hidden before the check below, since Initialize turns the screen back on.
  rewardPanel->object().SetActive(false);
  if (skippedPanel) skippedPanel->object().SetActive(false);
  daysPanel->SetActive(false);
  screen->SetActive(false);
  if (Values().playerLevel.Value > 0 && dailyRewards->IsRewardAvailable()) Initialize();
}

void DailyRewardsPanel::Update() {
  const std::string left = CountdownText(oneDay - LocalNow().timeOfDay());
  TimeButton->SetText(left);
  TimeTitle->SetText(Localized("daily.next", left));
}

void DailyRewardsPanel::Initialize() {
  if (isShowing) return;
  isShowing = true;
  // Asked before the streak is initialised, because that can store today's date, after which no
  // reward would count as available.
  const bool rewardAvailable = dailyRewards->IsRewardAvailable();
  dailyRewards->Initialize();
  screen->SetActive(true);
  screens::UIMakeoverManager::Instance()->OnPopupTabOpen();
  InitializeDailyRewardsUI();
  if (Reward* current = CurrentReward(); rewardAvailable && current) {
    rewardPanel->Initialize(*this, *current);
  } else {
    ActivateDaysPanel();
  }
  UpdateUI();
  screens::PromoHelper::Hide();
}

// Points into the live list, so a later claim changes the state, and perhaps the type, of the same
// element. Null when the settings have no entry for the current day.
Reward* DailyRewardsPanel::CurrentReward() const {
  for (Reward& reward : dailyRewards->rewards) {
    if (reward.State == DailyRewardState::Current) return &reward;
  }
  return nullptr;
}

void DailyRewardsPanel::InitializeDailyRewardsUI() {
  currentDayIcon = nullptr;
  const auto& rewards = dailyRewards->rewards;
  // Stops at the shorter list, so settings with fewer than five entries leave the remaining icons
  // as they were.
  for (std::size_t k = 0; k < days.size() && k < rewards.size(); ++k) {
    days[k]->Initialize(rewards[k]);
    days[k]->Refresh();
    if (rewards[k].State == DailyRewardState::Current) currentDayIcon = days[k].get();
  }
  if (!currentDayIcon) LogError("Current day not found");
}

void DailyRewardsPanel::ActivateDaysPanel() {
  screens::PromoHelper::Hide();
  daysPanel->SetActive(true);
  // A shrink begun by ShowDaysPanel may still be running and would work against the growth started
  // here.
  KillTweens(*daysPanel);
  TweenScale(daysPanel->SetLocalScale(0), 1, kStripSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

// Redraws the icons from the copies they hold; after a change to the streak,
// InitializeDailyRewardsUI is needed instead.
void DailyRewardsPanel::UpdateUI() {
  for (const auto& day : days) {
    day->Refresh();
  }
}

void DailyRewardsPanel::ShowDaysPanel() {
  if (stillNeedToAwardToday) {
    TweenScale(*daysPanel, 0, kStripSeconds).SetEase(Ease::OutBack).SetUnscaled();
    // Cleared so that the next call gets past this branch and shows the strip.
    stillNeedToAwardToday = false;
    if (Reward* current = CurrentReward()) rewardPanel->Initialize(*this, *current);
    return;
  }
  ActivateDaysPanel();
}

void DailyRewardsPanel::ResetStreak() {
  dailyRewards->ResetStreak();
  InitializeDailyRewardsUI();
}

void SkippedDayPanel::Initialize(DailyRewardsPanel& panel) {
  rewardsPanel = panel;
  object().SetActive(true);
  for (const Handle<Object>& element : hiddenElements) {
    if (element) element->SetActive(false);
  }
}

void SkippedDayPanel::RevertToInitialStreak() {
  // The streak is reset before the strip comes back, so that it appears with day 1 as the current
  // one.
  if (rewardsPanel) rewardsPanel->ResetStreak();
  CloseScreen();
}

void SkippedDayPanel::CloseScreen() {
  // Turns on all the elements, whether or not they were active when Initialize hid them.
  for (const Handle<Object>& element : hiddenElements) {
    if (element) element->SetActive(true);
  }
  object().SetActive(false);
}

void DailyRewardsPanel::GiveDayReward() {
  dailyRewards->GiveDayReward();
  InitializeDailyRewardsUI();
}

void DailyRewardsPanel::ClosePanel() {
  // The strip can't be closed while the reward panel is up. The isShowing test keeps a second call
  // from reporting another tab close.
  if (!isShowing || rewardPanel->object().activeSelf()) return;
  if (OnClosing) OnClosing();
  isShowing = false;
  daysPanel->SetActive(false);
  screen->SetActive(false);
  screens::PromoHelper::Show();
  screens::UIMakeoverManager::Instance()->OnPopupTabClose();
}

void DailyHomeScreenBtn::OnStart() {
  const bool shown = IsSwitchedOn() && Values().playerLevel.Value > 0;
  object().SetActive(shown);
  if (!shown) return;
  object().GetComponent<ui::Button>()->onClick.Add(this, &DailyHomeScreenBtn::RevealDailyPanel);
  dot->SetActive(panel->dailyRewards->IsRewardAvailable());
  // Set only when the badge is shown; closing the strip then clears the dot without asking the
  // streak.
  panel->OnClosing = [this] {
    if (dot) dot->SetActive(false);
  };
}

void DailyHomeScreenBtn::Update() {
  // A day that passes while the strip is up is looked at once it closes.
  if (panel->IsShowing() || !dayWatch_.Turned()) return;
  // On the day after a claim the gap becomes 1, which brings the dot back.
  dot->SetActive(panel->dailyRewards->IsRewardAvailable());
}

void DailyHomeScreenBtn::RevealDailyPanel() {
  panel->Initialize();
}

}  // namespace dorvent::liveops
