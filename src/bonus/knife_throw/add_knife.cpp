#include "bonus/knife_throw/add_knife.h"

namespace dorvent::bonus {

void AddKnife::SetValue(int knives) {
  value_ = knives;
}

}  // namespace dorvent::bonus
