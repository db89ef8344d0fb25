#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/device/day_watch.h"
#include "engine/scene/component.h"
#include "platform/date_time.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::liveops {

class DailyRewards;
class DayIcon;
class RewardPanel;
struct Reward;
class SkippedDayPanel;

/// The older daily rewards' screen: the strip of five days with the time left until midnight,
/// and the panel that pays the day's reward. It opens by itself once a scene when a reward is due
/// past the first level, and from the menu's button.
class DailyRewardsPanel final : public Component {
 public:
  void Initialize();
  void HomeMenuBtnClick() { Initialize(); }
  void InitializeDailyRewardsUI();
  void ActivateDaysPanel();
  void UpdateUI();
  void ShowDaysPanel();
  void ResetStreak();
  void GiveDayReward();
  void ClosePanel();
  /// "hh:mm:ss" of a span of a day at most, whole days left out, so that a full day reads as none.
  static std::string CountdownText(TimeSpan left);
  DayIcon* CurrentDayIcon() const { return currentDayIcon; }
  bool IsShowing() const { return isShowing; }

  Action OnClosing;
  std::vector<Handle<DayIcon>> days;
  Handle<Object> closeButton;
  Handle<ui::Text> TimeButton;  ///< On the menu's button.
  Handle<DailyRewards> dailyRewards;
  Handle<Object> screen;  ///< The dimmer and what lies on it.
  Handle<Object> daysPanel;
  Handle<RewardPanel> rewardPanel;
  Handle<SkippedDayPanel> skippedPanel;
  Handle<ui::Text> TimeTitle;
  bool stillNeedToAwardToday = false;
  /// Midnight comes this long after the start of the day.
  TimeSpan oneDay = std::chrono::days(1);

 private:
  void OnStart() override;
  void Update() override;

  Reward* CurrentReward() const;

  DayIcon* currentDayIcon = nullptr;
  bool isShowing = false;
};

/// Tells the player that a day was missed, and lets the streak begin again. Nothing in the game
/// opens it yet.
class SkippedDayPanel final : public Component {
 public:
  /// Shows itself in place of `hiddenElements`.
  void Initialize(DailyRewardsPanel& panel);
  void RevertToInitialStreak();
  void CloseScreen();

  Handle<ui::Text> label;
  std::vector<Handle<Object>> hiddenElements;
  Handle<DailyRewardsPanel> rewardsPanel;
};

/// The menu's way into the strip.
class DailyHomeScreenBtn final : public Component {
 public:
  Handle<DailyRewardsPanel> panel;
  Handle<Object> dot;  ///< While a reward waits.

 private:
  void OnStart() override;
  /// A day that passes while the menu stays up may bring a reward.
  void Update() override;
  void RevealDailyPanel();

  core::DayWatch dayWatch_;
};

}  // namespace dorvent::liveops
