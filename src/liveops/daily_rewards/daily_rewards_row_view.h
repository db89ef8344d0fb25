#pragma once

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::core {
class UiScaleAnimationView;
}

namespace dorvent::liveops {

struct ConcreteDayModel;

/// One day of the calendar's overview: its disc and number, the line that joins it to the days
/// before and after, its marks and its cards, face down until they are won.
class DailyRewardsRowView final : public Component {
 public:
  Handle<Object> tomorrowTransform;
  Handle<Object> checkmarkTransform;
  /// Towards the day before and the day after. Either may be inactive, at the ends.
  Handle<ui::Image> lineBottomImage;
  Handle<ui::Image> lineTopImage;
  Handle<ui::Image> dayBackgroundImage;
  Handle<core::UiScaleAnimationView> dayBackgroundAnimation;
  Handle<ui::Text> dayText;
  Handle<Object> cardsContainer;

  void SetDay(int value);
  void SetIsFilled(bool setFilled, bool isLast);
  void SetAsTomorrow(bool tomorrow);
  void SetClaimed(bool claimed);
  void SetCards(const ConcreteDayModel& dayModel);
  Promise AnimateFillUp(bool isLast);

  bool IsFilled() const { return isFilled; }
  bool IsClaimed() const { return isClaimed; }
  int Day() const { return day; }

 private:
  bool isFilled = false;
  bool isClaimed = false;
  int day = 0;
};

}  // namespace dorvent::liveops
