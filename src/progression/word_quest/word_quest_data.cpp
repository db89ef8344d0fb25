/*
 * Loads the word quest's asset file and maps letters to the looks of their pickups. The
 * constructor checks each value as it reads it, so an asset that exists has at least one word, no
 * word with a letter outside the table, a category of knives, a coin amount of 1 or more and no
 * negative time. Both letter functions search the same table, which ties the check of the words to
 * the looks chosen later.
 */
#include "progression/word_quest/word_quest_data.h"

#include <array>
#include <utility>

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::progression {
namespace {

using core::CollectibleTypes;

// A word with a letter that has no row here is refused at load. A new letter needs its row, and
// the failure text in the constructor names the same eleven.
constexpr std::array<std::pair<char, CollectibleTypes>, 11> kLetters{{
    {'A', CollectibleTypes::LetterA},
    {'B', CollectibleTypes::LetterB},
    {'C', CollectibleTypes::LetterC},
    {'D', CollectibleTypes::LetterD},
    {'E', CollectibleTypes::LetterE},
    {'F', CollectibleTypes::LetterF},
    {'I', CollectibleTypes::LetterI},
    {'K', CollectibleTypes::LetterK},
    {'L', CollectibleTypes::LetterL},
    {'N', CollectibleTypes::LetterN},
    {'S', CollectibleTypes::LetterS},
}};

float ReadSeconds(const Json& file, std::string_view field, float fallback) {
  const float seconds = file.Get(field, fallback);
  // Fails on the field itself, not on the whole file. Zero passes.
  if (seconds < 0) file[field].Fail("expected no fewer than 0 seconds");
  return seconds;
}

}  // namespace

bool HasLetterLook(char letter) {
  for (const auto& [each, look] : kLetters) {
    if (each == letter) return true;
  }
  return false;
}

CollectibleTypes LetterLook(char letter) {
  for (const auto& [each, look] : kLetters) {
    if (each == letter) return look;
  }
  // Words of a loaded asset never get here; a 'G' from elsewhere would.
  return CollectibleTypes::LetterA;
}

WordQuestAsset::WordQuestAsset() {
  const Json file = Json::LoadAsset("word_quest.json");
  file.AllowOnly({"wordsList", "skinRewards", "replaceCoinAmount", "popupMoveAnimationTime",
                  "rewardScreenWordCompleteAnimationTime",
                  "rewardScreenRewardAppearAnimationTime"});
  for (const Json& entry : file["wordsList"].items()) {
    const std::string word = entry.As<std::string>();
    if (word.empty()) entry.Fail("expected a word");
    for (const char letter : word) {
      if (!HasLetterLook(letter)) entry.Fail("expected capitals of A B C D E F I K L N S only");
    }
    data.wordsList.push_back(word);
  }
  if (data.wordsList.empty()) file["wordsList"].Fail("expected at least one word");

  const Json& skins = file["skinRewards"];
  // Only the address is kept, so the category has to outlive this asset.
  skinRewards = &Shared<liveops::RewardCatalogue>().CategoryNamedBy(skins);
  if (!skinRewards->IsOfType(liveops::RewardCategoryModel::kSkins)) skins.Fail("expected knives");

  config.replaceCoinAmount = file.Get("replaceCoinAmount", config.replaceCoinAmount);
  if (config.replaceCoinAmount < 1) file["replaceCoinAmount"].Fail("expected 1 coin or more");
  config.popupMoveAnimationTime =
      ReadSeconds(file, "popupMoveAnimationTime", config.popupMoveAnimationTime);
  config.rewardScreenWordCompleteAnimationTime = ReadSeconds(
      file, "rewardScreenWordCompleteAnimationTime", config.rewardScreenWordCompleteAnimationTime);
  config.rewardScreenRewardAppearAnimationTime = ReadSeconds(
      file, "rewardScreenRewardAppearAnimationTime", config.rewardScreenRewardAppearAnimationTime);
}

}  // namespace dorvent::progression
