#pragma once

#include <optional>
#include <string>

#include "core/boot/initializable.h"
#include "core/collectibles/collectible_types.h"
#include "core/values/game_values.h"
#include "progression/collectible_handling/feature_collectible_client.h"
#include "progression/word_quest/word_quest_prize_handler.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::core {
class CollectibleController;
class CollectibleView;
}  // namespace dorvent::core

namespace dorvent::progression {

struct WordQuestData;
class WordQuest;
class WordQuestPopup;
class WordQuestRewardPanel;

/// The word quest's step of the win screen: the reward panel of a completed word.
class EndScreenFeatureWordQuest final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override { DoHide(); }
  void DoHide() override;

  Handle<WordQuest> wordQuest;
};

/// Sits on the letter's target: its first cut collects the letter.
class WordQuestSliceHandler final : public Component {
 public:
  void OnSliceLetter();

 private:
  bool _isSlicedBefore = false;
};

/// Spells words out one letter a level. Each level carries the next letter of the word on a pickup
/// spot, as a target to slice, and a word spelled to its end pays a knife or coins after the level.
/// On its own it places the letter itself and counts it as it is sliced; under the arbiter it
/// takes the spot that the arbiter hands it, and counts the letter only when the level is won.
class WordQuest final : public Component,
                        public FeatureCollectibleClient,
                        public core::IInitializable {
 public:
  /// Before the level is built, so that the letter is known when it is placed.
  static constexpr int kSetupOrder = 5;
  /// How long the word stays in sight at the start and after each letter.
  static constexpr float kPopupSeconds = 2.85f;
  static constexpr int kOwnSpotOffset = 3;

  /// The last one created.
  static Handle<WordQuest> Instance();
  /// Either switch of the quest is on.
  static bool IsFeatureActive();

  const std::string& CurrentBackText() const;
  bool IsWordCompleted() const;
  /// The look of the letter to collect next; also remembers the letter.
  core::CollectibleTypes GetCurrentLetterCollectibleType();

  int InitOrder() const override { return kSetupOrder; }
  void OnInitialized(Action onInitialized) override;
  void Setup();
  void OnLevelLoad(int level);
  void OnCollectibleSliced();
  void OnGameFailed();
  /// The level was won: the letters of the level count, and a word spelled to its end is paid and
  /// saved at once, before anything can end the game.
  void OnGameSuccess();
  /// From the win screen's step: shows the reward panel of a word completed in this level.
  void OnLevelSuccess();
  void HideRewardPanel();

  FeatureCollectibleTypes CollectibleType() const override {
    return FeatureCollectibleTypes::WordQuest;
  }
  bool IsCollectibleFeatureOn() const override { return IsFeatureActive(); }
  bool IsCollectibleCreated() const override { return isCollectibleCreated; }
  void SetCollectibleCreated() override { isCollectibleCreated = true; }
  bool CreateCollectibleWithHandler(core::CollectibleView& collectibleView) override;

  /// The spot that shows this level's letter, if any.
  Handle<core::CollectibleView> LetterSpot() const { return _collectible; }
  int TempSliceCount() const { return _tempSliceCount; }
  /// The word and prize of a word completed in this level, until its panel has shown them.
  const std::optional<std::pair<std::string, WordQuestPrizeData>>& PendingReward() const {
    return pendingReward_;
  }

  core::IntValue& wordQuestGeneralProgression = Values().wordQuestGeneralProgression;
  core::IntValue& wordQuestSubProgression = Values().wordQuestSubProgression;
  const WordQuestData* wordQuestData = nullptr;
  Handle<WordQuestPopup> wordQuestPopup;
  Handle<WordQuestRewardPanel> wordQuestRewardPanel;
  Handle<WordQuestPrizeHandler> wordQuestPrizeHandler;
  Handle<Object> myCanvas;
  Handle<EndScreenFeatureWordQuest> endScreenFeature;
  bool isUIMakeoverVersion = false;
  bool isLetterSlicedInCurrentLevel = false;
  bool isCollectibleCreated = false;

 private:
  /// The mission or the quests show on the menu where the popup would.
  static bool IsPlaceTakenOnTheMenu();
  void ShowOnTheMenu();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsRequirementsPassed();
  void CheckProgression();
  void PlaceLetter(core::CollectibleView& view);
  void CollectLetter(Vec3 position);
  static bool IsArbiterMode();
  static void Save();

  int _lastProgressionLevel = 0;
  int _lastSubProgressionLevel = 0;
  std::string _currentLetter;
  Handle<core::CollectibleController> _collectibleController;
  Handle<core::CollectibleView> _collectible;
  int _tempSliceCount = 0;
  bool letterTakenBack_ = false;
  std::optional<std::pair<std::string, WordQuestPrizeData>> pendingReward_;
};

/// Gives the spot a sliceable target in the letter's look, unless it has one; the target's cut
/// collects the letter.
void AddLetterTarget(core::CollectibleView& spot, core::CollectibleTypes look);

}  // namespace dorvent::progression
