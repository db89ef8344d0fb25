#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace dorvent::liveops {

/// One prize, as a designer wrote it down. It is never changed at run time.
struct RewardModel {
  /// Shown on the face of a card. A knife without one shows its own picture.
  ui::Sprite icon;
  /// A key of the language files, with {0} for `intData`.
  std::string text;
  /// A knife's authored ID, or a number of coins.
  int intData = 0;
};

/// An ordered list of prizes of one kind, which a feature hands out one after another. When it is
/// used up, the sequence goes on in `useWhenFinished`, which may be the category itself.
///
/// Categories are designer data (assets/rewards.json) and last the whole run. Their names are part
/// of preference keys, so they never change once shipped.
class RewardCategoryModel final {
 public:
  static constexpr const char* kSkins = "skins";
  static constexpr const char* kCoins = "coins";

  const std::string& name() const { return name_; }
  const std::string& RewardType() const { return rewardType; }
  const RewardCategoryModel* UseWhenFinished() const { return useWhenFinished; }
  bool IsOfType(std::string_view type) const;

  /// The entry at that place of the sequence, its identifier ("<category>_<place in the list>"),
  /// and the category where it was found. Past the end of a category without a fallback, the last
  /// entry comes again while the identifier goes on cycling. Null, logged, where the sequence
  /// reaches a category without entries.
  const RewardModel* Get(int index, std::string& rewardId,
                         const RewardCategoryModel*& actualCategoryModel) const;
  /// There is a fallback, and the index is past this category's own list.
  bool IsFinishedForIndex(int index) const;

  std::string name_;
  std::string rewardType;
  std::vector<RewardModel> rewards;
  const RewardCategoryModel* useWhenFinished = nullptr;
};

}  // namespace dorvent::liveops
