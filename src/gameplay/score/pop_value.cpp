#include "gameplay/score/pop_value.h"

#include <algorithm>
#include <array>

#include "core/features/feature_manager.h"
#include "engine/ui/text.h"
#include "gameplay/score/popup_value_display_handler.h"
#include "services/pet_service.h"

namespace dorvent::gameplay {
namespace {

bool IsFeedingPet() {
  if (!core::IsAnyAvatarActive()) return false;
  const auto pets = Find<services::PetService>();
  return pets && pets->CurrentFoodCount() < pets->CurrentFoodBucketSize();
}

/// Clear of the knife, which stands left of the middle of the screen, and with more room to its
/// right; a row fits a popup at its largest.
constexpr std::array<float, PopValue::kColumns> kColumnX{150, 400, -190};
constexpr float kFirstRowY = 90;
constexpr float kRowHeight = 115;

/// The leftmost and the rightmost of the places.
constexpr Vec2 kSpan{std::ranges::min(kColumnX), std::ranges::max(kColumnX)};

Vec2 PlaceInSeries(int index) {
  const int slot = index % (PopValue::kColumns * PopValue::kRows);
  const int row = slot / PopValue::kColumns;
  return {kColumnX[slot % PopValue::kColumns], kFirstRowY + kRowHeight * static_cast<float>(row)};
}

}  // namespace

void PopValue::PopHere(int value, Vec3 worldPosition) {
  if (IsFeedingPet()) return;
  if (Time::Now() - lastPop_ > kSeriesSeconds) {
    inSeries_ = 0;
    seriesPoint_ = worldPosition;
  }
  lastPop_ = Time::Now();
  Object& popup = object().child(childCounter).SetActive(true);
  popup.GetComponent<PopupValueDisplayHandler>()->SetPopup(value, seriesPoint_,
                                                           PlaceInSeries(inSeries_++), kSpan);
  childCounter = (childCounter + 1) % object().childCount();
}

void PopValue::PopFeedback(const std::string& text) {
  Instantiate(popupValue, &*myRect).GetComponentInChildren<ui::Text>()->SetText(text);
}

}  // namespace dorvent::gameplay
