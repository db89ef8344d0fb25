/*
 * Stores the pickup's count even without a label; a count of one hides the label.
 */
#include "bonus/knife_throw/add_knife.h"

#include "engine/ui/text.h"

namespace dorvent::bonus {

void AddKnife::SetValue(int knives) {
  value_ = knives;
  if (!count) return;
  count->object().SetActive(knives > 1);
  count->SetText(fmt::format("+{}", knives));
}

}  // namespace dorvent::bonus
