/*
 * Settles one completed word by unlocking the first knife in the list that is not yet rewarded, or
 * by adding coins when none is left or when the list or the reward handler is not set.
 */
#include "progression/word_quest/word_quest_prize_handler.h"

#include "core/coins/wallet.h"
#include "core/save/data_center.h"
#include "liveops/rewards/reward_handler.h"

namespace dorvent::progression {

WordQuestPrizeData WordQuestPrizeHandler::Claim() {
  if (skinRewards && rewardHandler) {
    for (const liveops::RewardModel& reward : skinRewards->rewards) {
      if (rewardHandler->IsRewardedWith(*skinRewards, reward)) continue;
      // Entries that share a knife's number are unlocked together, so a knife listed twice cannot
      // be paid again for a later word.
      for (const liveops::RewardModel& same : skinRewards->rewards) {
        if (same.intData == reward.intData)
          rewardHandler->UnlockReward(*skinRewards, same, nullptr);
      }
      return {.Type = WordQuestPrizeType::Skin,
              .SkinId = reward.intData,
              .Sprite = rewardHandler->IconOf(*skinRewards, reward)};
    }
  }
  const int amount = wordQuestConfig ? wordQuestConfig->replaceCoinAmount : 0;
  Coins().Add(amount);
  if (const auto save = core::DataCenter::Instance()) save->SaveUsingSaveDataHolder();
  return {.Type = WordQuestPrizeType::Coin, .Amount = amount, .Sprite = ui::Icon::Coin};
}

}  // namespace dorvent::progression
