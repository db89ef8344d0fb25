#pragma once

#include <string>
#include <vector>

#include "core/collectibles/collectible_types.h"

namespace dorvent::liveops {
class RewardCategoryModel;
}

namespace dorvent::progression {

/// The words, in the order in which they are spelled.
struct WordQuestData {
  std::vector<std::string> wordsList;
};

struct WordQuestConfig {
  int replaceCoinAmount = 2000;         ///< Coins paid in place of a knife once all are owned.
  float popupMoveAnimationTime = 0.2f;  ///< Seconds of the word's slide on the reward panel.
  float rewardScreenWordCompleteAnimationTime = 0.5f;  ///< Seconds of its typing.
  float rewardScreenRewardAppearAnimationTime = 0.3f;  ///< Seconds of the prize growing.
};

/// assets/word_quest.json, checked as it is read: `Shared<WordQuestAsset>()`. Throws DataError.
struct WordQuestAsset {
  WordQuestAsset();

  WordQuestData data;
  WordQuestConfig config;
  /// The knives that a word pays, in order.
  const liveops::RewardCategoryModel* skinRewards = nullptr;
};

/// The pickup's look for a letter; a letter without one of its own looks like an A.
core::CollectibleTypes LetterLook(char letter);
/// The letters that have a look of their own.
bool HasLetterLook(char letter);

}  // namespace dorvent::progression
