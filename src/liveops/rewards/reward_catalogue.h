#pragma once

#include <deque>
#include <string_view>

#include "liveops/rewards/reward_model.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

/// Every reward category, read from assets/rewards.json on first use. It lasts the run, so that
/// categories can point at each other and features can keep pointers to them.
class RewardCatalogue final {
 public:
  RewardCatalogue();

  /// Throws DataError, naming the file, for a name that it does not hold.
  const RewardCategoryModel& Category(std::string_view name) const;
  /// The category that a text field of a settings file names. Throws DataError, naming the field,
  /// for anything else.
  const RewardCategoryModel& CategoryNamedBy(const engine::Json& field) const;

 private:
  std::deque<RewardCategoryModel> categories_;  // Stable addresses.
};

}  // namespace dorvent::liveops
