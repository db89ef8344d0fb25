#pragma once

#include "core/save/abstract_persistence_controller.h"

namespace dorvent::liveops {

class RewardCategoryModel;

/// The gift box's counters and the next place in each reward category. They only ever grow.
class GiftboxPersistenceController final : public core::AbstractPersistenceController {
 public:
  int ShowCount() const { return GetInt(kShowCount); }
  void SetShowCount(int count) { SetInt(kShowCount, count); }
  int NoThanksCount() const { return GetInt(kNoThanksCount); }
  void SetNoThanksCount(int count) { SetInt(kNoThanksCount, count); }

  int GetRewardCategoryIndex(const RewardCategoryModel& category) const;
  void SetRewardCategoryIndex(const RewardCategoryModel& category, int index);

 protected:
  std::string_view KeyPrefix() const override { return "Giftbox"; }

 private:
  static constexpr std::string_view kShowCount = "showCount";
  static constexpr std::string_view kNoThanksCount = "noThanksCount";
};

}  // namespace dorvent::liveops
