#pragma once

#include "core/events/game_event.h"
#include "liveops/community_event/community_events_screens.h"

namespace dorvent::engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

class CommunityEventsEndScreenHandler;
class CommunityEventsLeaderboardManager;
class CommunityEventsManager;
class CommunityEventsWinScreenHandler;

/// The event's popup: time left, the shared progress, the prize, the join button or the halfway
/// reminder, and the board.
class CommunityEventsProgressPopup final : public Component {
 public:
  void Prepare();
  void PrepareRewards();
  void CheckAndPreparePlayerJoin();
  void CheckReminderVisuals();
  void UpdateProgressBar();
  void ShowEventPopup();
  void Hide();
  void OnClick_JoinButton();
  Handle<CommunityEventsManager> Manager() const;

  Handle<ui::Text> timeText;
  Handle<ui::Text> progressText;
  Handle<ui::Text> maxProgressText;
  Handle<ui::Text> coinAmountText;
  Handle<Object> joinButton;
  Handle<Object> halfwayVictoryObject;
  Handle<Object> timerObject;
  Handle<ui::Slider> progressSlider;
  Handle<CommunityEventsLeaderboardManager> leaderboardManager;
  Handle<Object> myCanvas;

 private:
  Routine CountDown();

  TaskHandle counterCoroutine_;
  bool counting_ = false;
  int shownProgress_ = 0;
};

/// The menu's badge with its countdown and the share of the target, and the popups that it opens.
class CommunityEventsMainScreenHandler final : public CommunityEventsScreens {
 public:
  /// How far the badge rises under the made-over look, which has a taller row of buttons.
  static constexpr float kMadeOverBadgeRise = 90;

  void ActivateBadge(bool active) override;
  void SetupBadge() override;
  void SetupLeaderBoard() override;
  void UpdateLeaderboardFields() override;
  void UpdateProgressBar() override;
  void ShowEventPopup() override;
  void HideEventPopup() override;
  void ShowFirstTimePopup(bool active) override;
  void ShowRewardScreen() override;
  void PrepareEndScreen() override;
  void AnimateEndScreen() override;
  void HideEndScreen() override;
  void BadgeJump();
  void OnClick_Badge() { ShowEventPopup(); }
  /// The first-time popup leads on to the event's popup.
  void OnClick_FirstTimeContinue();

  Handle<Object> badgeTransform;
  Handle<ui::Button> badgeButton;
  Handle<CommunityEventsProgressPopup> progressPopup;
  Handle<Object> firstTimePopup;
  core::GameEvent onCooldownFinish;
  core::GameEvent onEventTimerFinish;
  Handle<ui::Image> badgeBackground;
  Handle<ui::Image> badgeTop;
  Handle<ui::Slider> progressSlider;
  Handle<ui::Text> timeText;
  Handle<ui::Text> progressText;
  core::GameEvent OnFirstJoinPopupOpen;
  core::GameEvent OnFirstJoinPopupClose;
  core::GameEvent OnEventPopupOpen;
  core::GameEvent OnEventPopupClose;
  Handle<CommunityEventsEndScreenHandler> endScreenHandler;
  Handle<CommunityEventsWinScreenHandler> winScreenHandler;

 private:
  Routine BadgeCountDown();
  Routine ShowFirstTime(bool active);

  TaskHandle badgeCounterCoroutine_;
  bool badgeRaised_ = false;
};

}  // namespace dorvent::liveops
