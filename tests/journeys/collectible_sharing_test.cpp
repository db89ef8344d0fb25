#include <set>

#include "core/collectibles/collectible_controller.h"
#include "core/values/game_values.h"
#include "gameplay/cutting/knife_target.h"
#include "journeys/journey.h"
#include "progression/collectible_handling/collectible_handling_manager.h"
#include "progression/word_quest/word_quest.h"

namespace dorvent::test {
namespace {

using core::CollectibleTypes;

/// The letters of the spot, by the arbiter, and the gift, by the gift box, never on one spot;
/// and every letter that was put on the course is either cut by the end of the level or still
/// there to be seen.
TEST_F(Journey, LongOverTwoHundredLevelsTheArbiterNeverSharesASpotAndNoLetterIsLost) {
  constexpr int kLevels = 210;
  /// Enough for the gift box, the pickup events and the arbiter's three kinds.
  constexpr int kFewestSpots = 5;
  Launch({.cohort = "words"});
  ASSERT_TRUE(progression::CollectibleHandlingManager::IsFeatureActive());
  int withLetter = 0;
  int withGift = 0;
  int letters = 0;
  std::set<int> words;
  for (int played = 0; played < kLevels; ++played) {
    const int level = State("level");
    SCOPED_TRACE(level);
    const auto& spots = *core::CollectibleController::Instance();
    const bool bonus = Values().bonusLevelActive.Value;
    if (!bonus) EXPECT_GE(std::ssize(spots.Collectibles()), kFewestSpots);

    // Each shown spot has been shown once, with one look.
    int shown = 0;
    Handle<core::CollectibleView> gift;
    for (const auto& spot : spots.Collectibles()) {
      if (!spot->IsEnabled()) continue;
      ++shown;
      int looks = 0;
      for (const core::GraphicModel& graphic : spot->graphics) {
        if (!graphic.gameObject->activeSelf()) continue;
        ++looks;
        if (graphic.type == CollectibleTypes::Gift) gift = spot;
      }
      EXPECT_EQ(looks, 1);
    }
    EXPECT_EQ(shown, spots.activeCollectibleCount);

    auto& quest = *progression::WordQuest::Instance();
    const Handle<core::CollectibleView> letter = quest.LetterSpot();
    if (letter) {
      ++withLetter;
      EXPECT_NE(letter, gift);
    }
    if (gift) ++withGift;
    const int before = Values().wordQuestSubProgression.Value;
    const int word = Values().wordQuestGeneralProgression.Value;

    Do("run");
    const bool won = Phase() == "won";
    if (letter) {
      const bool cut = quest.isLetterSlicedInCurrentLevel;
      const auto target =
          letter->object().GetComponentInChildren<gameplay::KnifeTarget>(Inactive::Include);
      ASSERT_TRUE(target);
      if (cut) {
        EXPECT_TRUE(target->wasHit());
      } else {
        EXPECT_TRUE(letter->object().active());
        EXPECT_TRUE(target->object().active());
      }
      // The letter counts with the win: the count goes on, or the word was paid and the next one
      // begun.
      if (won && cut) {
        ++letters;
        const bool paid = Values().wordQuestGeneralProgression.Value != word;
        EXPECT_TRUE(paid ? Values().wordQuestSubProgression.Value == 0
                         : Values().wordQuestSubProgression.Value == before + 1);
      }
    }
    words.insert(Values().wordQuestGeneralProgression.Value);
    Do("play 1");
  }
  RecordProperty("levelsWithLetter", withLetter);
  RecordProperty("levelsWithGift", withGift);
  RecordProperty("lettersCounted", letters);
  RecordProperty("words", static_cast<int>(words.size()));
  // Every normal level had room for its letter, and the words went on.
  EXPECT_GT(withLetter, kLevels * 9 / 10);
  EXPECT_GT(withGift, kLevels / 4);
  EXPECT_GT(letters, kLevels / 2);
  EXPECT_GT(words.size(), 5u);
}

}  // namespace
}  // namespace dorvent::test
