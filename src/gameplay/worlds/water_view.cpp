/*
 * Keeps exactly one of the two water objects active, chosen at start and again on every
 * OnQualityChange call.
 */
#include "gameplay/worlds/water_view.h"

#include "engine/render/quality.h"

namespace dorvent::gameplay {

void WaterView::OnStart() {
  OnQualityChange(Shared<Quality>().level());
}

void WaterView::OnQualityChange(int level) {
  const bool best = level == Quality::kLevelCount - 1;
  pretty->SetActive(best);
  simple->SetActive(!best);
}

}  // namespace dorvent::gameplay
