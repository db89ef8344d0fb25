#pragma once

#include <string>
#include <vector>

#include "liveops/rewards/reward_model.h"

namespace dorvent::test {

/// A category of `type` ("coins", "skins", in any case) whose entries carry these amounts or knife
/// numbers, in order.
liveops::RewardCategoryModel Category(std::string name, std::string type,
                                      const std::vector<int>& amounts);

}  // namespace dorvent::test
