/*
 * Ties one cell to one feature: Init makes the feature follow its device override, and a click
 * then stores the opposite of its current state as that override.
 */
#include "screens/debug/feature_debug_view.h"

#include "core/features/feature.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dorvent::screens {
namespace {

bool IsUpper(char letter) {
  return letter >= 'A' && letter <= 'Z';
}

}  // namespace

std::string FeatureDebugView::AddSpaces(std::string_view input) {
  std::string spaced;
  for (const char letter : input) {
    // Runs of capitals stay together: "ABTest" is unchanged, while "UseShop" becomes "Use Shop".
    if (IsUpper(letter) && !spaced.empty() && !IsUpper(spaced.back())) spaced += ' ';
    spaced += letter;
  }
  return spaced;
}

void FeatureDebugView::Init(core::Feature& feature) {
  feature_ = &feature;
  feature.FollowDeviceOverride();
  _button->onClick.Add(this, &FeatureDebugView::OnToggle);
  Label->SetText(AddSpaces(feature.name()));
  CheckMark->SetActive(feature.IsEnabled());
}

void FeatureDebugView::OnToggle() {
  feature_->SetDeviceOverride(!feature_->IsEnabled());
  // Asks the feature again rather than assuming the new state.
  CheckMark->SetActive(feature_->IsEnabled());
}

}  // namespace dorvent::screens
