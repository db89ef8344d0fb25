/*
 * Runs a word quest through several levels and checks when a cut letter counts, when it is taken
 * back and when a word is paid. Progress is kept in two shared values, the index of the word and
 * the number of its letters collected, which outlive each WordQuest. Level replaces the quest and
 * loads a level, Cut strikes the letter through its KnifeTarget, and OnGameSuccess or OnGameFailed
 * then settles the level. A test sets the values before Level, because loading uses them to choose
 * the letter and corrects them if they are out of range.
 */
#include "progression/word_quest/word_quest.h"

#include <gmock/gmock.h>

#include "core/collectibles/build_collectibles.h"
#include "core/config/remote_configuration.h"
#include "engine/scene/template.h"
#include "gameplay/cutting/knife_target.h"
#include "progression/word_quest/word_quest_data.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

using core::CollectibleTypes;

/// A quest of two words on a level of a few spots, without its screens.
class WordQuestRules : public test::EngineTest {
 protected:
  WordQuestRules() {
    Shared<core::RemoteConfiguration>().S3Config.IsWordQuestEnabled = true;
    // The controller is built before the spots, which the helpers later find through its
    // Collectibles list.
    core::BuildCollectibleController();
    Object& chunk = NewObject("Chunk");
    Assemble([&] {
      for (int i = 0; i < 6; ++i) {
        core::AddCollectibleSpot(chunk, {0, 0, 10.0f * static_cast<float>(i)});
      }
    });
    Values().wordQuestGeneralProgression.Value = 0;
    Values().wordQuestSubProgression.Value = 0;
  }

  WordQuest& Make() {
    quest = NewObject("WordQuest").Add<WordQuest>();
    quest->wordQuestData = &data;
    return *quest;
  }

  /// A new scene for the level, as the game loads one: placed, and its letter cut or not.
  WordQuest& Level(int level = 7) {
    // Destroys the former quest at once, so that two never answer for one level. A reference from
    // an earlier call is dead after this, while the progress values remain.
    if (quest) quest->object().DestroyNow();
    for (const auto& spot : core::CollectibleController::Instance()->Collectibles()) {
      // The controller and its spots are kept between levels, so a spot lit for the last letter is
      // switched off here or it would still be showing.
      spot->SetEnabled(false);
    }
    WordQuest& made = Make();
    made.Setup();
    made.OnLevelLoad(level);
    return made;
  }

  static void Cut(WordQuest& quest) {
    ASSERT_TRUE(quest.LetterSpot());
    // Inactive children are included, so the target is found whatever is switched off below the
    // spot.
    quest.LetterSpot()
        ->object()
        .GetComponentInChildren<gameplay::KnifeTarget>(Inactive::Include)
        ->Hit();
  }

  static int Word() { return Values().wordQuestGeneralProgression.Value; }
  static int Letters() { return Values().wordQuestSubProgression.Value; }

  WordQuestData data{.wordsList = {"BAKED", "SNAIL"}};
  Handle<WordQuest> quest;
};

TEST_F(WordQuestRules, EachLevelShowsTheNextLetterWhichCountsOnceWhenCut) {
  // Four letters are in, so the next is the one at index 4 of BAKED, its D.
  Values().wordQuestSubProgression.Value = 4;
  WordQuest& quest = Level();
  ASSERT_TRUE(quest.LetterSpot());
  EXPECT_TRUE(quest.LetterSpot()->IsEnabled());
  const auto shown = std::ranges::find_if(quest.LetterSpot()->graphics, [](const auto& graphic) {
    return graphic.gameObject->activeSelf();
  });
  EXPECT_EQ(shown->type, CollectibleTypes::LetterD);
  Cut(quest);
  // A second contact with the same target adds nothing: the count stays at 4 + 1 = 5.
  quest.LetterSpot()
      ->object()
      .GetComponentInChildren<gameplay::KnifeTarget>(Inactive::Include)
      ->PlayCOllision();
  EXPECT_EQ(Letters(), 5);

  // Won: the word is paid and the next begins, and the next level shows its first letter.
  quest.OnGameSuccess();
  EXPECT_EQ(Word(), 1);
  EXPECT_EQ(Letters(), 0);
  ASSERT_TRUE(quest.PendingReward());
  EXPECT_EQ(quest.PendingReward()->first, "BAKED");
  // Word 1 with no letters means index 0 of SNAIL, the S. Level destroys the old quest, so its
  // reward is checked before this line.
  EXPECT_EQ(Level().GetCurrentLetterCollectibleType(), CollectibleTypes::LetterS);
}

TEST_F(WordQuestRules, ALostLevelTakesItsLetterBackOnceAndNeverBelowNothing) {
  Values().wordQuestSubProgression.Value = 2;
  WordQuest& quest = Level();
  Cut(quest);
  EXPECT_EQ(Letters(), 3);
  quest.OnGameFailed();
  // The second failure finds nothing left to take back, so the count goes 2, 3, 2 and not on to 1.
  quest.OnGameFailed();
  EXPECT_EQ(Letters(), 2);

  // A level lost without its letter cut takes nothing.
  Level().OnGameFailed();
  EXPECT_EQ(Letters(), 2);

  // A count that something else lowered meanwhile stays at nothing.
  WordQuest& again = Level();
  Cut(again);
  // The cut made it 3. With the value forced to 0, taking the letter back would give -1 if there
  // were no floor.
  Values().wordQuestSubProgression.Value = 0;
  again.OnGameFailed();
  EXPECT_EQ(Letters(), 0);
}

TEST_F(WordQuestRules, UnderTheArbiterALetterCountsOnlyWithTheWin) {
  Shared<core::RemoteConfiguration>().S3Config.IsWordQuestEnabled = false;
  // With this switch in place of the other, loading a level no longer picks a spot. The quest
  // waits for CreateCollectibleWithHandler, which accepts one spot and refuses the next until a
  // new quest is made.
  Shared<core::RemoteConfiguration>().S6Config.IsWordQuestWithFixEnabled = true;
  WordQuest& quest = Level();
  EXPECT_FALSE(quest.LetterSpot()) << "the arbiter places the letter";
  auto& spot = *core::CollectibleController::Instance()->Collectibles().front();
  EXPECT_TRUE(quest.CreateCollectibleWithHandler(spot));
  EXPECT_TRUE(quest.IsCollectibleCreated());
  EXPECT_FALSE(quest.CreateCollectibleWithHandler(
      *core::CollectibleController::Instance()->Collectibles().back()));
  Cut(quest);
  // The cut alone changes no progress here. The win turns it into a letter, so a lost level has
  // nothing to subtract.
  EXPECT_EQ(Letters(), 0);
  quest.OnGameFailed();
  EXPECT_EQ(Letters(), 0);

  WordQuest& won = Level();
  won.CreateCollectibleWithHandler(*core::CollectibleController::Instance()->Collectibles()[1]);
  Cut(won);
  won.OnGameSuccess();
  EXPECT_EQ(Letters(), 1);
}

TEST_F(WordQuestRules, AfterTheLastWordTheFirstComesAgain) {
  // One letter short of the end, the L of SNAIL. The win would move the index to 2, past a list of
  // two words, so it comes round to 0, while the reward still names the finished word.
  Values().wordQuestGeneralProgression.Value = 1;
  Values().wordQuestSubProgression.Value = 4;
  WordQuest& quest = Level();
  Cut(quest);
  quest.OnGameSuccess();
  EXPECT_EQ(Word(), 0);
  EXPECT_EQ(Letters(), 0);
  EXPECT_EQ(quest.PendingReward()->first, "SNAIL");
}

TEST_F(WordQuestRules, SavedProgressBeyondTheWordsIsPutRightWithoutAPrize) {
  const struct {
    int word, letters, expectedWord, expectedLetters;
  } cases[] = {
      {5, 3, 0, 0},  // Past the list: the first word, from its start.
      {0, 5, 1, 0},  // As long as the word: the next one.
      {0, 9, 1, 0},
  };
  for (const auto& [word, letters, expectedWord, expectedLetters] : cases) {
    Values().wordQuestGeneralProgression.Value = word;
    Values().wordQuestSubProgression.Value = letters;
    WordQuest& quest = Level();
    EXPECT_EQ(Word(), expectedWord) << word << " " << letters;
    EXPECT_EQ(Letters(), expectedLetters) << word << " " << letters;
    // Moving on to another word this way is a correction and not a win, so no reward is left
    // waiting.
    EXPECT_FALSE(quest.PendingReward());
  }
}

TEST_F(WordQuestRules, WithoutWordsItPlacesNothingAndSaysWhy) {
  {
    // The inner scope ends the expected error before the second half, where the list exists but is
    // empty.
    const test::ExpectedError missing("Word Quest Data is null");
    WordQuest& quest = Make();
    // Make has already set the data, so it is cleared between Make and Setup. Level runs both in
    // one go and leaves no room for this.
    quest.wordQuestData = nullptr;
    quest.Setup();
    quest.OnLevelLoad(3);
    EXPECT_FALSE(quest.LetterSpot());
  }
  data.wordsList.clear();
  WordQuest& quest = Level();
  EXPECT_FALSE(quest.LetterSpot());
  quest.OnGameSuccess();
  EXPECT_EQ(Word(), 0);
}

TEST(WordQuestLetters, EachOfTheElevenHasItsLookAndAnyOtherLooksLikeAnA) {
  EXPECT_EQ(LetterLook('A'), CollectibleTypes::LetterA);
  EXPECT_EQ(LetterLook('K'), CollectibleTypes::LetterK);
  EXPECT_EQ(LetterLook('S'), CollectibleTypes::LetterS);
  EXPECT_EQ(LetterLook('Z'), CollectibleTypes::LetterA);
  // LetterLook alone cannot tell a real A from the fallback, but HasLetterLook can.
  EXPECT_FALSE(HasLetterLook('Z'));
  int looks = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    looks += HasLetterLook(letter) ? 1 : 0;
  EXPECT_EQ(looks, 11);
}

}  // namespace
}  // namespace dorvent::progression
