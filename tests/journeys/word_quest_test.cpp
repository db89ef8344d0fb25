#include "progression/word_quest/word_quest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/collectibles/collectible_controller.h"
#include "core/values/game_values.h"
#include "drive/bot/knife_bot.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/sight.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/paths.h"
#include "platform/temporary_folder.h"
#include "progression/collectible_handling/collectible_handling_manager.h"
#include "progression/word_quest/word_quest_popup.h"
#include "progression/word_quest/word_quest_reward_panel.h"
#include "progression/world_progression/world_progression.h"
#include "shop/knives/shop_data.h"

namespace dorvent::test {
namespace {

using progression::WordQuest;

/// The first word of assets/word_quest.json, and the first knife that a word pays.
constexpr std::string_view kFirstWord = "LEAF";
constexpr int kLightning = 19;
const Vec3 kOffTheTrack(0, 0, -40);
constexpr int kReplaceCoins = 2000;
/// From the win to the word's panel, past the win screen's first moments.
constexpr double kPanelSeconds = 10;

struct Look {
  std::string cohort;
  /// The win screen's way on, which the classic look calls a refusal of the multiplier.
  std::string winContinue;

  friend void PrintTo(const Look& look, std::ostream* out) { *out << look.cohort; }
};

class WordQuestPlay : public Journey {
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

  /// The win's interstitial, where there is one, comes before the steps of the win screen.
  void ClickAdAway() {
    Do("wait 2.5");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1");
  }

  /// From a won level to the word's panel, which comes after the offer to multiply the coins.
  void ShowThePanel() {
    ClickAdAway();
    ClickWhenShown(winContinue);
    const auto& panel = *Quest().wordQuestRewardPanel;
    driver->session().WaitUntil([&] { return panel.IsShown(); }, kPanelSeconds);
    ASSERT_TRUE(panel.IsShown());
  }

  /// From a won level to the next one's menu.
  void GoOn() {
    ClickAdAway();
    ClickWhenShown(winContinue);
    Do("until menu; wait 1");
  }

  std::string Front() { return Quest().wordQuestPopup->FrontText(); }

  /// The win screen's way on, which the classic look calls a refusal of the multiplier.
  std::string winContinue = "Continue";
};

class WordQuestJourney : public WordQuestPlay, public testing::WithParamInterface<Look> {
 protected:
  void SetUp() override { winContinue = GetParam().winContinue; }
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

  // The panel types the word out and shows the knife; the game is killed as it does.
  progression::WordQuestRewardPanel& panel = *Quest().wordQuestRewardPanel;
  ShowThePanel();
  Do("wait 1.3");
  EXPECT_EQ(panel.wordText->text(), kFirstWord);
  EXPECT_EQ(panel.ShownPrize().Type, progression::WordQuestPrizeType::Skin);
  EXPECT_EQ(panel.ShownPrize().SkinId, kLightning);
  EXPECT_FALSE(panel.coinAmount->object().activeSelf());
  const int level = State("level");
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(State("level"), level);
  EXPECT_TRUE(OwnsLightning());
  EXPECT_EQ(Word(), 1);
  EXPECT_EQ(Letters(), 0);
  EXPECT_EQ(Quest().wordQuestPopup->BackText(), "BLADE");
  EXPECT_FALSE(Quest().PendingReward());
}

/// The word quest's cohort with the flying shield beside it.
std::string WordsWithAShield() {
  std::ifstream file(platform::AssetPath("cohorts/words.json"));
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto end = text.rfind('}');
  return text.substr(0, end) + R"(,
  "OptimizationS3Config": {"IsFlyingShieldEnabled": true}
})";
}

TEST_F(WordQuestPlay, ALetterSlicedBeforeADeathThatTheShieldTakesIsKept) {
  platform::TemporaryFolder folder;
  Launch({.cohort = folder.Write("cohort.json", WordsWithAShield()), .level = 4});
  Do("wait 3");
  ClickWhenShown("ShieldBubble");
  Do("wait 1; sdk rewarded ok; click GetShield; wait 3");
  ASSERT_EQ(Phase(), "playing");
  ASSERT_TRUE(Values().shieldAvailable.Value);

  SliceTheLetter();
  EXPECT_EQ(Front(), "L");
  // The free restart takes the first death, and the shield the second: the run goes on.
  DropAt(kOffTheTrack);
  Do("until playing; wait 1");
  DropAt(kOffTheTrack);
  Do("wait 2");
  ASSERT_EQ(Phase(), "playing");
  EXPECT_FALSE(Values().shieldAvailable.Value) << "the shield took the death";
  EXPECT_EQ(Front(), "L");
  Do("run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_EQ(Letters(), 1);
}

TEST_P(WordQuestJourney, WithEveryKnifeOwnedAWordPaysCoinsAndTheContinueButtonGoesOn) {
  Launch({.cohort = GetParam().cohort, .level = 2});
  const auto shop = liveops::RewardHandler::CurrentShopData();
  for (const int knife : {19, 20, 21, 22})
    shop->GetItemByInitialId(knife)->Unlock();
  Values().wordQuestSubProgression.SetMyValue(std::ssize(kFirstWord) - 1);
  Do("relaunch quit; until menu; wait 1");
  EXPECT_EQ(Front(), kFirstWord.substr(0, kFirstWord.size() - 1));

  const int before = State("coins");
  SliceTheLetter();
  Do("run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_GE(State("coins"), before + kReplaceCoins);
  progression::WordQuestRewardPanel& panel = *Quest().wordQuestRewardPanel;
  ShowThePanel();
  Do("wait 1.5");
  EXPECT_EQ(panel.ShownPrize().Type, progression::WordQuestPrizeType::Coin);
  EXPECT_TRUE(panel.coinAmount->object().activeSelf());
  // The coin stands in the place of the "$", and is seen as a picture, not read.
  EXPECT_EQ(panel.coinAmount->text(), ui::WithCoin("$2000"));
  EXPECT_TRUE(SeesText("2000"));
  if (const char* folder = std::getenv("DORVENT_SHOTS")) {
    Do(fmt::format("shot {}/words_{}_en_coins.png", folder, GetParam().cohort));
  }
  // Past the offer, the win screen's own way on.
  ClickWhenShown("Continue");
  Do("wait 0.5");
  EXPECT_FALSE(panel.IsShown());
  Do("until menu; wait 1");
  EXPECT_EQ(State("level"), 3);
  EXPECT_EQ(Word(), 1);
  EXPECT_EQ(Quest().wordQuestPopup->BackText(), "BLADE");
}

INSTANTIATE_TEST_SUITE_P(Looks, WordQuestJourney,
                         testing::Values(Look{"classic_words", "NoThanks"},
                                         Look{"words", "Continue"}),
                         [](const auto& look) { return look.param.cohort; });

/// Where the rectangle lies on the screen.
ui::Area ScreenArea(const ui::Rect& rect) {
  const Vec2 corner = rect.ScreenPoint(rect.area().min);
  const Vec2 opposite = rect.ScreenPoint(rect.area().max);
  return ui::Area{glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// On the menu the word waits under the heading, where the longest one keeps clear of the badges
/// at its sides, of the hint to tap and of the tabs; once the run starts it goes to the foot.
TEST_F(WordQuestPlay, OnTheMenuTheLongestWordKeepsClearOfTheBadgesTheHintAndTheTabs) {
  constexpr float kLeastGap = 8;
  // To a level that has the badges and, in place of the mission's card, the word.
  Launch();
  Do("play 11");
  ASSERT_TRUE(WordQuest::Instance() && Quest().wordQuestData);
  const auto& words = Quest().wordQuestData->wordsList;
  const auto longest = std::ranges::max_element(words, {}, &std::string::size);
  ASSERT_NE(longest, words.end());
  // A copy, since the relaunch below drops the list.
  const std::string word(longest->begin(), longest->end());
  Values().wordQuestGeneralProgression.SetMyValue(static_cast<int>(longest - words.begin()));
  Values().wordQuestSubProgression.SetMyValue(0);
  Do("relaunch quit; until menu; wait 0.5");
  ASSERT_EQ(Quest().wordQuestPopup->BackText(), word);
  ASSERT_TRUE(Quest().wordQuestPopup->content->activeSelf()) << "the word is not shown";
  const auto plateArea = [] { return ScreenArea(Quest().wordQuestPopup->plate->rect()); };
  const ui::Area onTheMenu = plateArea();
  ASSERT_FALSE(onTheMenu.empty());

  const ui::Sight sight = ui::Look();
  for (const char* button : {"DailyRewardsButton", "WheelOfFortuneButton", "TabHome"}) {
    const ui::SeenButton* seen = sight.FindButton(button);
    ASSERT_TRUE(seen) << button;
    EXPECT_TRUE(onTheMenu.Intersection(seen->area.Inset(-kLeastGap)).empty()) << button;
  }
  const auto hint = std::ranges::find(sight.texts, "TAP TO FLIP", &ui::SeenText::text);
  ASSERT_NE(hint, sight.texts.end());
  EXPECT_TRUE(onTheMenu.Intersection(hint->area.Inset(-kLeastGap)).empty());

  // The hint has gone with the menu, but the word is to pass where it was, to the run's foot.
  const auto side = [&hint](const ui::Area& area) {
    return (area.min.y + area.max.y) / 2 > (hint->area.min.y + hint->area.max.y) / 2;
  };
  Do("tap 0.5 0.6; wait 0.5");
  EXPECT_NE(side(plateArea()), side(onTheMenu)) << "the word stayed at the top of the run";
}

TEST_F(WordQuestPlay, OnTheClassicMenuTheWordKeepsClearOfTheWorldsUnderTheHeading) {
  Launch({.cohort = "classic_progression"});
  Do("wait 0.5");
  ASSERT_TRUE(Quest().wordQuestPopup->content->activeSelf()) << "the word is not shown";
  const auto worlds =
      Require<progression::WorldProgression>().popupContent->FindDescendant("Plate");
  ASSERT_TRUE(worlds && worlds->active());
  const ui::Area word = ScreenArea(Quest().wordQuestPopup->plate->rect());
  EXPECT_TRUE(word.Intersection(ScreenArea(ui::RectOf(*worlds))).empty());
}

struct Shot {
  std::string cohort;
  std::string language;
};

/// Plays the last letter of a word as a player would, and looks at the letter on the course, the
/// word at the top and the panel after the level. With DORVENT_SHOTS set to a folder, each moment
/// is kept there as a picture.
class WordQuestSeen : public WordQuestPlay {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/words_{}_{}_{}.png", folder, look_.cohort, look_.language, moment));
  }

  Shot look_;
};

TEST_F(WordQuestSeen, TheLetterIsInSightOnTheCourseAndTheWordAndItsPanelAreShown) {
  // How far ahead of the knife the letter is looked at.
  constexpr float kAhead = 14;
  for (const Shot& look : {Shot{"classic_words", "ja"}, Shot{"classic_words", "ru"},
                           Shot{"words", "ja"}, Shot{"words", "ru"}}) {
    SCOPED_TRACE(look.cohort + " " + look.language);
    look_ = look;
    winContinue = look.cohort == "words" ? "Continue" : "NoThanks";
    Launch({.cohort = look.cohort, .language = look.language, .level = 2});
    Values().wordQuestSubProgression.SetMyValue(std::ssize(kFirstWord) - 1);
    Do("relaunch quit; until menu; wait 0.4");
    Shoot("menu");

    const auto spot = Quest().LetterSpot();
    ASSERT_TRUE(spot);
    const Vec3 letter = spot->object().position();
    drive::KnifeBot bot;
    bool seen = false;
    // When the bot cut the letter, which then flies into its tile.
    std::optional<double> cut;
    const auto shootAt = [&](double after, std::string_view moment) {
      const double now = driver->session().time();
      if (cut && now >= *cut + after && now < *cut + after + 0.02) Shoot(moment);
    };
    TapWhen(
        [&](double) {
          if (!cut && Quest().isLetterSlicedInCurrentLevel) cut = driver->session().time();
          shootAt(0.3, "flight");
          shootAt(1.2, "popup");
          if (!seen && letter.z - Do("state")["knife"]["z"].As<float>() < kAhead) {
            seen = true;
            ExpectInSight(letter);
            Shoot("course");
          }
          return bot.WantsTap();
        },
        120);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(cut) << "the bot went past the letter";
    EXPECT_EQ(Front(), kFirstWord);
    ASSERT_EQ(Phase(), "won");
    ShowThePanel();
    Do("wait 1.8");
    Shoot("panel");
  }
}

}  // namespace
}  // namespace dorvent::test
