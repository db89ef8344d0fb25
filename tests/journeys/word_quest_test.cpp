#include <cstdlib>

#include "core/collectibles/collectible_controller.h"
#include "core/values/game_values.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"
#include "liveops/rewards/reward_handler.h"
#include "progression/collectible_handling/collectible_handling_manager.h"
#include "progression/word_quest/word_quest.h"
#include "progression/word_quest/word_quest_popup.h"
#include "progression/word_quest/word_quest_reward_panel.h"
#include "shop/knives/shop_data.h"

namespace dorvent::test {
namespace {

using progression::WordQuest;

/// The first word of assets/word_quest.json, and the first knife that a word pays.
constexpr std::string_view kFirstWord = "LEAF";
constexpr int kLightning = 19;
const Vec3 kOffTheTrack(0, 0, -40);

struct Look {
  std::string cohort;
  /// The win screen's way on, which the classic look calls a refusal of the multiplier.
  std::string winContinue;

  friend void PrintTo(const Look& look, std::ostream* out) { *out << look.cohort; }
};

class WordQuestJourney : public Journey, public testing::WithParamInterface<Look> {
 protected:
  static WordQuest& Quest() { return *WordQuest::Instance(); }
  static int Letters() { return Values().wordQuestSubProgression.Value; }
  static int Word() { return Values().wordQuestGeneralProgression.Value; }

  static bool OwnsLightning() {
    const auto shop = liveops::RewardHandler::CurrentShopData();
    const auto item = shop ? shop->GetItemByInitialId(kLightning) : nullptr;
    return item && item->unlocked;
  }

  /// Starts the level if need be, and lets the knife fall from there, blade down.
  void DropAt(Vec3 position) {
    if (Phase() == "menu") Do("wait 0.5; tap 0.5 0.6; wait 1.2");
    auto& mover = Require<gameplay::KnifeMover>();
    mover.object().SetPosition(position).SetRotation(Euler(160, 0, 0));
    mover.myRigid->SetKinematic(false).SetVelocity({});
    Do("wait 0.8");
  }

  /// Drops the knife through this level's letter.
  void SliceTheLetter() {
    const auto spot = Quest().LetterSpot();
    ASSERT_TRUE(spot) << "no letter in this level";
    ASSERT_TRUE(spot->IsEnabled());
    DropAt(spot->object().position() + kUp * 3.0f);
    Do("wait 1");
    ASSERT_TRUE(Quest().isLetterSlicedInCurrentLevel);
  }

  /// Dies until the level is lost, refusing every offer of another life.
  void FailTheLevel() {
    Do("sdk rewarded none");
    for (int death = 0; death < 4 && Phase() != "failed"; ++death) {
      if (Phase() == "playing") DropAt(kOffTheTrack);
      Do("wait 2");
      if (SeesButton("NoThanks")) Do("click NoThanks; wait 1");
    }
    ASSERT_EQ(Phase(), "failed");
  }

  /// From a won level to the next one's menu.
  void GoOn() {
    Do("wait 2.5");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1");
    ClickWhenShown(GetParam().winContinue);
    Do("until menu; wait 1");
  }

  std::string Front() { return Quest().wordQuestPopup->FrontText(); }
};

TEST_P(WordQuestJourney, AWordIsSpelledOverLevelsThroughARevivalAndAFailureAndThenPaid) {
  Launch({.cohort = GetParam().cohort, .level = 1});
  EXPECT_EQ(Quest().wordQuestPopup->BackText(), kFirstWord);
  EXPECT_EQ(Front(), "");

  // The first letter, sliced before a death that the free restart from the checkpoint revives:
  // the run goes on, and the letter stays.
  DropAt(Require<gameplay::SafePointReached>().restartPosition->position() + kForward);
  SliceTheLetter();
  EXPECT_EQ(Front(), "L");
  DropAt(kOffTheTrack);
  Do("until playing; wait 1; run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_EQ(Letters(), 1);
  GoOn();

  // The second letter, sliced in a level that is then lost: it is not kept.
  EXPECT_EQ(Quest().wordQuestPopup->FrontText(), "L");
  SliceTheLetter();
  EXPECT_EQ(Front(), "LE");
  FailTheLevel();
  EXPECT_EQ(Letters(), 1);
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(Letters(), 1);
  EXPECT_EQ(Front(), "L");

  // Then the word, one letter a level.
  for (int letter = 2; letter <= std::ssize(kFirstWord); ++letter) {
    SCOPED_TRACE(letter);
    EXPECT_FALSE(OwnsLightning());
    SliceTheLetter();
    EXPECT_EQ(Front(), kFirstWord.substr(0, letter));
    Do("run");
    ASSERT_EQ(Phase(), "won");
    if (letter < std::ssize(kFirstWord)) GoOn();
  }
  // Paid and saved with the win, before the panel shows it.
  EXPECT_TRUE(OwnsLightning());
  EXPECT_EQ(Word(), 1);
  EXPECT_EQ(Letters(), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, WordQuestJourney,
                         testing::Values(Look{"classic_words", "NoThanks"},
                                         Look{"words", "Continue"}),
                         [](const auto& look) { return look.param.cohort; });

}  // namespace
}  // namespace dorvent::test
