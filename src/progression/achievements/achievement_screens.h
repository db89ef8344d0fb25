#pragma once

#include <array>

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Particles;
class Rect;
class Text;
}  // namespace dorvent::engine::ui
namespace dorvent::screens {
class CoinAnimScript;
}

namespace dorvent::progression {

class LongTermAchievementManager;
class LTAchievement;
struct LongTermAchievementsConfig;

/// The menu's widget: the achievement closest to its next tier, with its icon filling up in colour
/// over the grey one, a marker that slides along its bar, and its count.
class LongTermAchievementsMainScreen final : public Component {
 public:
  bool IsActive() const;
  /// Shows the widget, unless the wheel is due on the menu or the pet screen is open; hidden, and
  /// stays so, when there are no achievements.
  void Setup();
  void Hide();
  /// The one with the largest share of its tier done, the first of equals; a random one when none
  /// has any progress; null when there are none.
  const LTAchievement* FindAchievementToShow();
  void SetAchievementIcons(const LTAchievement& achievement);
  void SetIconsFillAmount(float normalized, bool animated);
  void AnimateAppearing();
  void ProgressEffect(float normalized, float moveTime);
  void AnimateProgressText(int from, int to, int max);
  const LTAchievement* Selected() const { return _currentSelectedAchievement; }

  ui::Image& AchievementBackgroundGrayed() const { return *achievementBackground[0]; }
  ui::Image& AchievementBackgroundCompleted() const { return *achievementBackground[1]; }
  ui::Image& AchievementIconGrayed() const { return *achievementIcon[0]; }
  ui::Image& AchievementIconCompleted() const { return *achievementIcon[1]; }

  const LongTermAchievementsConfig* config = nullptr;
  Handle<LongTermAchievementManager> manager;
  Handle<ui::Canvas> myCanvas;
  /// Grey first, then the completed one, which fills from the bottom over it.
  std::array<Handle<ui::Image>, 2> achievementIcon;
  std::array<Handle<ui::Image>, 2> achievementBackground;
  Handle<ui::Text> progressText;
  Handle<ui::Text> progressDividerText;
  Handle<Object> counterObject;
  Handle<Object> fxShineObject;
  Handle<ui::Rect> trailMoveArea;
  Handle<ui::Rect> trailRect;
  Handle<ui::Image> progressFill;

 private:
  const LTAchievement* _currentSelectedAchievement = nullptr;
};

/// The win screen's panel: one achievement's progress counting up, and when a tier was completed,
/// the icon's jump, the god ray and confetti, the tier's coins and their flight to the counter.
class LongTermAchievementWinScreen final : public Component {
 public:
  /// From the values before the commit.
  void Setup(const LTAchievement& old, bool isFirstTime);
  /// Towards the committed values.
  void ShowProgress(const LTAchievement& now);
  void Hide();
  Routine HideCurrentAchievementForNext();

  const LongTermAchievementsConfig* config = nullptr;
  Handle<LongTermAchievementManager> manager;
  Handle<ui::Canvas> myCanvas;
  Handle<ui::Image> achievementIconGrayed;
  Handle<ui::Image> achievementIconCompleted;
  Handle<ui::Image> achievementBackgroundCompleted;
  Handle<Object> parentObject;
  Handle<Object> iconBackgroundObject;
  Handle<Object> iconObject;
  Handle<Object> counterObject;
  Handle<Object> godRayObject;
  Handle<Object> fxShineObject;
  Handle<Object> fxConfettiObject;
  Handle<Object> rewardObject;
  Handle<ui::Text> achievementTitle;
  Handle<ui::Text> progressText;
  Handle<ui::Text> progressDividerText;
  Handle<ui::Text> rewardAmountText;
  Handle<screens::CoinAnimScript> coinPrefab;
  Handle<ui::Rect> coinAnimationTarget;
  Handle<ui::Rect> trailMoveArea;
  Handle<ui::Rect> trailRect;
  Handle<ui::Image> progressFill;

  int CurrentState() const { return _currentState; }
  int CurrentValue() const { return _currentValue; }
  int NeededValue() const { return _neededValue; }

 private:
  Routine ShowProgressRoutine(const LTAchievement* now);
  Routine CheckStateCompleteAnimation(bool isCompletedState, const LTAchievement* now);
  /// Types the title out.
  void AnimateTitleText();
  void SetIconsFillAmount(float normalized);
  void PlaceTrail(float normalized);

  int _currentState = 0;
  int _currentValue = 0;
  int _neededValue = 0;
  float _fill = 0;
};

}  // namespace dorvent::progression
