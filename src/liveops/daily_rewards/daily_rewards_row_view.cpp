/*
 * Draws one day of the calendar and animates its filling. SetDay comes first, because SetCards
 * uses the stored day to find the card slots in the settings; SetIsFilled likewise decides what
 * AnimateFillUp still has to do. Colours, speeds and card templates come from the controller's
 * singleton, which must exist before a row is used.
 */
#include "liveops/daily_rewards/daily_rewards_row_view.h"

#include "core/animation_views/ui_scale_animation_view.h"
#include "core/objects/hierarchy.h"
#include "core/promises/promise_tools.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "liveops/cards/card_view.h"
#include "liveops/daily_rewards/daily_rewards_controller.h"
#include "liveops/daily_rewards/daily_rewards_settings_model.h"

namespace dorvent::liveops {
namespace {

/// Between the cards of a day, in canvas units.
constexpr float kCardGap = 30;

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
  // The last filled row keeps its upper line empty, so the fill visibly stops at that day.
  // AnimateFillUp completes the line when a later day is reached.
  if (lineTopImage) lineTopImage->fillAmount = !setFilled || isLast ? 0 : 1;
}

void DailyRewardsRowView::SetAsTomorrow(bool tomorrow) {
  tomorrowTransform->SetActive(tomorrow);
}

void DailyRewardsRowView::SetClaimed(bool claimed) {
  isClaimed = claimed;
  checkmarkTransform->SetActive(claimed);
}

void DailyRewardsRowView::SetCards(const ConcreteDayModel& dayModel) {
  // Out of the row's layout at once; gone at the end of the frame.
  core::SetChildrenActive(*cardsContainer, false);
  core::DestroyChildren(*cardsContainer);
  const auto& controller = *DailyRewardsController::Instance();
  const auto& days = Settings().Days();
  // The old cards are already removed by now, so a row beyond the configured days stays empty.
  if (day >= static_cast<int>(days.size())) return;
  const auto& slots = days[day].Cards();
  const auto& dealt = dayModel.Cards();
  // A single card lies straight; two or more get the configured tilt.
  const float rotation = slots.size() < 2 ? 0 : Settings().CardRotation();
  const float scale = Settings().CardOverviewScale();
  // The slot supplies the template and the dealt card its content, so the loop stops at the
  // shorter list.
  const std::size_t count = std::min(slots.size(), dealt.size());
  for (std::size_t j = 0; j < count; ++j) {
    const CardViewTemplate* prefab =
        controller.RewardSettings().GetCardViewPrefab(slots[j].cardType);
    if (!prefab) continue;
    Object& instance = Instantiate(prefab->view, &*cardsContainer);
    const Handle<CardView> card = instance.GetComponent<CardView>();
    card->SetCardContent(dealt[j]);
    card->SetRotation(rotation);
    card->SetFlipped(dealt[j].isClaimed, false);
    card->SetShowRv(false);
    card->SetScale(scale);
    card->SetInteractable(false);
    card->SetTutorialEnabled(false);
    // Side by side about the middle of the row, as large as they are drawn.
    const float pitch = ui::RectOf(instance).size().x * scale + kCardGap;
    // Offsets are centred on zero: two cards get -0.5 and 0.5, three get -1, 0 and 1. At a pitch
    // of 130, two cards stand at -65 and 65.
    const float offset = static_cast<float>(j) - static_cast<float>(count - 1) / 2;
    ui::RectOf(instance).SetAnchoredPosition({offset * pitch, 0});
  }
}

// Chains the steps so that the fill travels through the row: lower line, then background, then
// upper line. Lines that are absent or inactive are passed over, and the target day leaves out its
// upper line, so the fill ends there.
Promise DailyRewardsRowView::AnimateFillUp(bool isLast) {
  Promise chain = Promise::Resolved();
  if (lineBottomImage && lineBottomImage->object().activeSelf()) {
    chain = chain.Then(*this, [line = lineBottomImage] { return FillLine(*line); });
  }
  // A row that was filled when the calendar opened keeps its background as it is and just extends
  // its line to the next day.
  if (!isFilled) {
    chain = chain.Then(*this, [this] {
      const Tween colour =
          ui::TweenColor(*dayBackgroundImage, Settings().DayFillColor(), Settings().DayFillSpeed())
              .SetSpeedBased();
      // The colour and the background animation run together, and the upper line waits for both.
      return Promise::All({core::GetPromise(colour), dayBackgroundAnimation->Play(false, true)});
    });
  }
  if (!isLast && lineTopImage && lineTopImage->object().activeSelf()) {
    chain = chain.Then(*this, [line = lineTopImage] { return FillLine(*line); });
  }
  return chain;
}

}  // namespace dorvent::liveops
