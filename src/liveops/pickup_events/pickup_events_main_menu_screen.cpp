/*
 * Shows the event's widget on the menu with a countdown that follows the clock. SetTime stores the
 * seconds left and the moment they were set, and Update works out the rest from those two.
 */
#include "liveops/pickup_events/pickup_events_main_menu_screen.h"

#include <algorithm>
#include <cmath>

#include "core/animation_views/animation_sequence_controller.h"
#include "core/device/time_tools.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "screens/makeover/ui_makeover_v1_5_manager.h"
#include "services/progression_services.h"

namespace dorvent::liveops {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

Promise PickupEventsMainMenuScreen::Show(bool show) {
  if (!show) {
    object().SetActive(false);
    return Promise::Resolved();
  }
  // Rewound before it is activated, so the widget does not come up in the pose of its last play.
  animationSequenceController->Rewind();
  object().SetActive(true);
  return animationSequenceController->Play(true);
}

void PickupEventsMainMenuScreen::SetTime(int seconds) {
  timerTime = static_cast<float>(seconds);
  timerSetTo_ = timerTime;
  timerSetAt_ = core::TimeTools::GetCurrentLocalTime();
  UpdateTimer(seconds);
}

void PickupEventsMainMenuScreen::UpdateTimer(int seconds) {
  timerText->SetText(CountdownText(seconds));
}

void PickupEventsMainMenuScreen::Update() {
  // Taken from the clock rather than added up frame by frame, so time without updates counts too.
  const double passed =
      platform::TotalSeconds(core::TimeTools::GetCurrentLocalTime() - timerSetAt_);
  timerTime = timerSetTo_ - static_cast<float>(passed);
  // Rounded up: 9.2 s left reads as 10, and 0 appears only once the time is up.
  UpdateTimer(static_cast<int>(std::ceil(timerTime)));
}

std::string PickupEventsMainMenuScreen::CountdownText(int seconds) {
  // An event that ran out while the menu was up reads as over until the next visit counts again.
  const int left = std::max(seconds, 0);
  // 3725 s gives 1h 2m 5s.
  const int hours = left / kSecondsPerHour;
  const int minutes = left % kSecondsPerHour / kSecondsPerMinute;
  return fmt::format("{}h {}m {}s", hours, minutes, left % kSecondsPerMinute);
}

void PickupEventsMainMenuScreen::On_SingularMissionActivated() {
  if (!screens::UIMakeoverV1_5Manager::IsFeatureActive()) return;
  const auto mission = Find<services::SingularMissionService>();
  if (!mission || !mission->IsActive()) return;
  if (object().children().empty()) return;
  auto& rect = *object().children().front()->GetComponent<ui::Rect>();
  // The height is absolute, so a repeated call does not push the widget further down.
  rect.SetAnchoredPosition({rect.anchoredPosition().x, kBelowMissionY});
}

}  // namespace dorvent::liveops
