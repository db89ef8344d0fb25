/*
 * Copies the shared cut percentage to a fill image and a label, at start and on later changes.
 */
#include "screens/knife_fill/cut_percengatge_ui_handler.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dorvent::screens {

void CutPercengatgeUIHandler::OnStart() {
  cutPercentage.MyValueChanged.Add(this, &CutPercengatgeUIHandler::UpdateValue);
  UpdateValue(cutPercentage.Value);
}

void CutPercengatgeUIHandler::UpdateValue(float value) {
  fillImage->fillAmount = Clamp01(value);
  percentageText->SetText(PercentText(value));
}

// Truncates, so 0.999 reads "99 %" and 100 waits for a full share.
std::string PercentText(float share) {
  return fmt::format("{} %", TruncateToInt(share * 100));
}

}  // namespace dorvent::screens
