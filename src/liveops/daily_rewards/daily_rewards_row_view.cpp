#include "liveops/daily_rewards/daily_rewards_row_view.h"

#include "core/animation_views/ui_scale_animation_view.h"
#include "core/objects/hierarchy.h"
#include "core/promises/promise_tools.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "liveops/daily_rewards/daily_rewards_controller.h"
#include "liveops/daily_rewards/daily_rewards_settings_model.h"

namespace dorvent::liveops {
namespace {

const DailyRewardsSettingsModel& Settings() {
  return DailyRewardsController::Instance()->Settings();
}

Promise FillLine(ui::Image& line) {
  return core::GetPromise(
      ui::TweenFill(line, 1, Settings().DayFillSpeed()).SetSpeedBased().SetEase(Ease::Linear));
}

}  // namespace

void DailyRewardsRowView::SetDay(int value) {
  day = value;
  dayText->SetText(fmt::format("{}", value + 1));
}

void DailyRewardsRowView::SetIsFilled(bool setFilled, bool isLast) {
  isFilled = setFilled;
  dayBackgroundImage->color =
      setFilled ? Settings().DayFillColor() : Settings().DayBackgroundColor();
  if (lineBottomImage) lineBottomImage->fillAmount = setFilled ? 1 : 0;
  if (lineTopImage) lineTopImage->fillAmount = !setFilled || isLast ? 0 : 1;
}

void DailyRewardsRowView::SetAsTomorrow(bool tomorrow) {
  tomorrowTransform->SetActive(tomorrow);
}

void DailyRewardsRowView::SetClaimed(bool claimed) {
  isClaimed = claimed;
  checkmarkTransform->SetActive(claimed);
}

void DailyRewardsRowView::SetCards(const ConcreteDayModel&) {
  core::DestroyChildren(*cardsContainer);
}

Promise DailyRewardsRowView::AnimateFillUp(bool isLast) {
  Promise chain = Promise::Resolved();
  if (lineBottomImage && lineBottomImage->object().activeSelf()) {
    chain = chain.Then(*this, [line = lineBottomImage] { return FillLine(*line); });
  }
  if (!isFilled) {
    chain = chain.Then(*this, [this] {
      const Tween colour =
          ui::TweenColor(*dayBackgroundImage, Settings().DayFillColor(), Settings().DayFillSpeed())
              .SetSpeedBased();
      return Promise::All({core::GetPromise(colour), dayBackgroundAnimation->Play(false, true)});
    });
  }
  if (!isLast && lineTopImage && lineTopImage->object().activeSelf()) {
    chain = chain.Then(*this, [line = lineTopImage] { return FillLine(*line); });
  }
  return chain;
}

}  // namespace dorvent::liveops
