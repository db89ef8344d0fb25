/*
 * Drives the counter widget of the run through tweens. Setup resets the texts, icons and bar,
 * updates then pop the count, and completion or failure shows an icon and tucks the widget away to
 * the left. Once completed_ is set, updates are ignored until the next Setup.
 */
#include "progression/mission/mission_status.h"

#include "engine/animation/object_tweens.h"
#include "engine/ui/kit.h"
#include "engine/ui/particles.h"

namespace dorvent::progression {
namespace {

/// The tick has been seen before the widget tucks itself away.
constexpr float kCompleteSeconds = 0.75f;

}  // namespace

void MissionStatus::OnCreate() {
  rect().SetAnchoredPosition({SlideStartingValue, rect().anchoredPosition().y});
  object().SetActive(false);
}

ui::Rect& MissionStatus::rect() {
  return *object().GetComponent<ui::Rect>();
}

void MissionStatus::Setup(ui::Words description, bool singleCondition) {
  Description->SetText(std::move(description));
  CompleteIcon->SetActive(false);
  UnCompleteIcon->SetActive(false);
  completed_ = false;
  shownCount_ = 0;
  if (singleCondition) {
    Counter->SetText("");
    ProgressImage->fillAmount = 1;
    CompleteIcon->SetActive(true);
  } else {
    Counter->SetText("0");
    ProgressImage->fillAmount = 0;
  }
}

void MissionStatus::UpdateStatus(float ratio, int count) {
  // The bar moves only along with the count: a new ratio with the same count is dropped, and so is
  // a count of 0 right after Setup.
  if (completed_ || count == shownCount_) return;
  shownCount_ = count;
  Counter->SetText(fmt::format("{}", count));
  // Ends a pop still running and goes back to scale 1, so that quick counts do not start from an
  // enlarged scale.
  pop_.Complete();
  Counter->object().SetLocalScale(Vec3(1));
  pop_ = TweenScale(Counter->object(), PopScale, PopDuration).SetEase(PopCurve);
  ProgressImage->fillAmount = ratio;
}

void MissionStatus::SetComplete() {
  pop_.Complete();
  CompleteIcon->SetActive(true);
  CompleteIcon->SetLocalScale(Vec3(2));
  TweenScale(*CompleteIcon, 1, PopDuration);
  Counter->object().SetActive(false);
  ProgressImage->fillAmount = 1;
  completed_ = true;
  if (WinParticle) WinParticle->Play();
  StartRoutine(SlideLeftLater());
}

Routine MissionStatus::SlideLeftLater() {
  co_await RealSeconds(kCompleteSeconds);
  SlideLeft();
}

void MissionStatus::SetFailed() {
  CompleteIcon->SetActive(false);
  ProgressImage->color = FailColor;
  UnCompleteIcon->SetActive(true);
  SlideLeft();
}

void MissionStatus::SlideLeft() {
  // Only one slide may drive x; one still running would pull against the new one.
  slide_.Kill();
  slide_ = ui::TweenAnchoredX(rect(), SlideToLeftValue, SlideToLeftDuration);
}

void MissionStatus::SlideRight() {
  slide_.Kill();
  slide_ = ui::TweenAnchoredX(rect(), SlideToRightValue, SlideToRightDuration);
}

}  // namespace dorvent::progression
