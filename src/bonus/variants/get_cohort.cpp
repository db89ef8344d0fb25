/*
 * Shows the cohort's name on a label for a moment, then empties it.
 */
#include "bonus/variants/get_cohort.h"

#include "corvane/corvane.h"
#include "engine/ui/text.h"

namespace dorvent::bonus {

void GetCohort::OnStart() {
  StartRoutine(Show());
}

Routine GetCohort::Show() {
  co_await Seconds(kWaitSeconds);
  const std::string& name = Corvane::GetCohortName();
  if (cohort_txt) cohort_txt->SetText(name.empty() ? std::string("No Cohort set") : name);
  co_await Seconds(kShowSeconds);
  // Tested again, since the label may have gone during the wait.
  if (cohort_txt) cohort_txt->SetText("");
}

}  // namespace dorvent::bonus
