#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "progression/word_quest/word_quest_data.h"

namespace dorvent::liveops {
class RewardHandler;
}

namespace dorvent::progression {

enum class WordQuestPrizeType { Coin = 0, Skin = 1 };

struct WordQuestPrizeData {
  WordQuestPrizeType Type = WordQuestPrizeType::Coin;
  int Amount = 0;
  int SkinId = 0;
  ui::Sprite Sprite;
  bool ChangedToCoin = false;

  /// Leaves out ChangedToCoin.
  WordQuestPrizeData Clone() const {
    return {.Type = Type, .Amount = Amount, .SkinId = SkinId, .Sprite = Sprite};
  }
};

/// Pays a spelled word: the first knife of its list that the player lacks, else coins. Whatever it
/// pays is saved before it returns.
class WordQuestPrizeHandler final : public Component {
 public:
  WordQuestPrizeData Claim();

  const WordQuestConfig* wordQuestConfig = nullptr;
  Handle<liveops::RewardHandler> rewardHandler;
  const liveops::RewardCategoryModel* skinRewards = nullptr;
};

}  // namespace dorvent::progression
