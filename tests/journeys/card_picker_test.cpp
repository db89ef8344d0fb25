#include <memory>
#include <vector>

#include "core/animation_views/animation_sequence_controller.h"
#include "core/coins/wallet.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "journeys/journey.h"
#include "liveops/cards/build_choose_reward.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_screen.h"
#include "liveops/rewards/reward_handler.h"
#include "support/expected_errors.h"
#include "support/warning_log.h"

namespace dorvent {
namespace {

using liveops::CardTypes;
using liveops::CardView;
using liveops::ChooseRewardView;
using liveops::CloseTypes;
using liveops::ConcreteCardModel;
using liveops::PickerSettings;
using liveops::RewardCategoryModel;
using liveops::RewardHandler;

constexpr int kIcicle = 14;  // A knife of the reward page.

/// What a feature does with the picker: it grants each prize as it is won, and blocks input when
/// asked to.
struct TestHost {
  struct Claim {
    int intData;
    bool isFree;
  };

  explicit TestHost(const PickerSettings& settings) {
    Assemble([&] {
      Object& root = ui::ScreenCanvas("TestHost", gameplay::order::kPopup + 3);
      canvas = root;
      picker = BuildChooseRewardView(root, settings);
      blocker = ui::Box(root, "Blocker", kClear).Stretched().Blocking().Hidden();
    });
    picker->ClaimReward.Add(*canvas, [this](CardView& card, bool isFree) {
      const ConcreteCardModel& content = card.ConcreteCardModel();
      claims.push_back({content.rewardModel->intData, isFree});
      Require<RewardHandler>().UnlockReward(*content.rewardCategoryModel, *content.rewardModel,
                                            nullptr);
    });
    picker->Block.Add(*canvas, [this](bool block) { blocker->SetActive(block); });
    picker->Close.Add(*canvas, [this](CloseTypes type) { closes.push_back(type); });
  }

  /// The card that the picker shows in that place.
  CardView& Card(int number) const { return *picker->cards.at(number - 1); }

  Handle<Object> canvas;
  Handle<ChooseRewardView> picker;
  Handle<Object> blocker;
  std::vector<Claim> claims;
  std::vector<CloseTypes> closes;
};

class CardPicker : public test::Journey {
 protected:
  CardPicker() {
    coins.name_ = "PickerCoins";
    coins.rewardType = "Coins";
    coins.rewards = {
        {ui::Icon::Coin, "", 100}, {ui::Icon::Coin, "", 200}, {ui::Icon::Coin, "", 300}};
    knives.name_ = "PickerKnives";
    knives.rewardType = "skins";
    knives.rewards = {{{}, "", kIcicle}};
  }

  /// The first `count` prizes of the coins, as a host deals them.
  std::vector<ConcreteCardModel> Deal(int count, CardTypes type = CardTypes::Blue) const {
    std::vector<ConcreteCardModel> cards;
    for (int i = 0; i < count; ++i) {
      ConcreteCardModel& card = cards.emplace_back();
      card.cardType = i == 1 ? CardTypes::Gold : type;
      card.rewardModel = coins.Get(i, card.id, card.rewardCategoryModel);
    }
    return cards;
  }

  RewardCategoryModel coins;
  RewardCategoryModel knives;
};

std::vector<int> AmountsOf(const std::vector<TestHost::Claim>& claims) {
  std::vector<int> amounts;
  for (const TestHost::Claim& claim : claims) {
    amounts.push_back(claim.intData);
  }
  return amounts;
}

TEST_F(CardPicker, TheFirstCardIsFreeAndTheOthersComeOnlyWithAWatchedVideo) {
  for (const std::string cohort : {"classic", "default"}) {
    SCOPED_TRACE(cohort);
    const bool madeOver = cohort == "default";
    Launch({.cohort = cohort, .coins = 0});
    TestHost host(PickerSettings::Daily());
    const Promise shown = host.picker->Present(Deal(3));
    Do("wait 1");
    EXPECT_TRUE(shown.resolved());
    EXPECT_FALSE(host.blocker->activeSelf());
    EXPECT_TRUE(SeesText("PICK A CARD!"));
    EXPECT_FALSE(SeesButton("ContinueCards"));

    // The right-most card turned first shows the first prize, and it is paid at once.
    Do("click ContinueCard3; wait 1");
    EXPECT_TRUE(host.Card(3).IsFlipped());
    EXPECT_FALSE(host.Card(3).backTransform->activeSelf());
    EXPECT_EQ(AmountsOf(host.claims), std::vector<int>{100});
    EXPECT_TRUE(host.claims[0].isFree);
    EXPECT_EQ(State("coins"), 100);
    EXPECT_FALSE(SeesButton("WatchCard3"));
    // The classic look offers to go on at once; the made-over one once every card is turned.
    EXPECT_EQ(SeesButton("ContinueCards"), !madeOver);

    // Both fingers of a double tap reach the back: it turns once.
    host.Card(1).backCardButton->Click();
    host.Card(1).backCardButton->Click();
    Do("wait 1");
    EXPECT_EQ(host.picker->ClickedCardCount(), 2);
    EXPECT_EQ(host.claims.size(), 1u);
    EXPECT_TRUE(SeesButton("WatchCard1"));
    EXPECT_TRUE(SeesText("200"));
    EXPECT_EQ(SeesButton("ContinueCards"), !madeOver);

    // A failed video, or none, pays nothing and leaves the offer.
    for (const char* video : {"fail", "none"}) {
      Do(fmt::format("sdk rewarded {}; click WatchCard1; wait 2.5", video));
      EXPECT_EQ(host.claims.size(), 1u) << video;
      EXPECT_FALSE(host.blocker->activeSelf()) << video;
      EXPECT_TRUE(SeesButton("WatchCard1")) << video;
    }

    Do("sdk rewarded ok; click ContinueCard2; wait 1");
    EXPECT_TRUE(SeesButton("ContinueCards"));
    EXPECT_TRUE(SeesButton("WatchCard2"));

    // A double tap on the video button asks for one video.
    host.Card(1).rvButton->Click();
    host.Card(1).rvButton->Click();
    EXPECT_TRUE(host.blocker->activeSelf());
    Do("wait 2.5");
    EXPECT_FALSE(host.blocker->activeSelf());
    EXPECT_EQ(AmountsOf(host.claims), (std::vector<int>{100, 200}));
    EXPECT_FALSE(host.claims[1].isFree);
    EXPECT_FALSE(SeesButton("WatchCard1"));
    // The failed one and the watched one; none was available for the other.
    EXPECT_EQ(TakeEvents({"rewarded"}),
              (std::vector<std::string>{"rewarded:cardRewardRv", "rewarded:cardRewardRv"}));

    Do("click WatchCard2; wait 2.5");
    EXPECT_EQ(AmountsOf(host.claims), (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(State("coins"), 600);

    const PromiseOf<CloseTypes> closed = host.picker->WaitForCloseClicked();
    host.picker->okButton->Click();
    host.picker->uiMakeoverOkButton->Click();
    ASSERT_TRUE(closed.resolved());
    EXPECT_EQ(closed.value(), CloseTypes::AllCardsClaimed);
    EXPECT_EQ(host.closes, std::vector{CloseTypes::AllCardsClaimed});

    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), 600);
  }
}

TEST_F(CardPicker, APrizeIsKeptWhenTheGameIsKilledRightAfterItIsWon) {
  struct Case {
    const char* cohort;
    /// Turns cards, and taps a video button if any.
    const char* steps;
    std::size_t claims;
    int coins;
  };
  const Case cases[] = {
      {"classic", "click ContinueCard2", 1, 100},
      // The made-over look counts the coins up on the counter; they are kept all the same.
      {"default", "click ContinueCard2", 1, 100},
      {"classic", "click ContinueCard1; wait 1; click ContinueCard2; wait 1; click WatchCard2", 2,
       300},
      {"default", "click ContinueCard1; wait 1; click ContinueCard2; wait 1; click WatchCard2", 2,
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", c.cohort, c.steps));
    Launch({.cohort = c.cohort, .coins = 0});
    TestHost host(PickerSettings::Daily());
    host.picker->Present(Deal(2));
    Do("sdk rewarded ok; wait 1");
    Do(c.steps);
    // Killed in the frame in which the last prize is won.
    for (int frame = 0; frame < 600 && host.claims.size() < c.claims; ++frame) {
      Do("wait 0.016");
    }
    ASSERT_EQ(host.claims.size(), c.claims);
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), c.coins);
  }
}

TEST_F(CardPicker, GiftCardsEachNeedAVideoAndNoThanksComesLate) {
  for (const std::string cohort : {"classic", "default"}) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort, .coins = 0});
    TestHost host(PickerSettings::Giftbox());
    host.picker->Present(Deal(2));
    Do("wait 1; click ContinueCard1; wait 1");
    EXPECT_TRUE(host.claims.empty());
    EXPECT_TRUE(SeesButton("WatchCard1"));
    EXPECT_FALSE(SeesButton("NoThanksCards"));
    EXPECT_FALSE(SeesButton("ContinueCards"));
    // The made-over look waits for the last card before it offers a way out at all.
    Do("click ContinueCard2; wait 2.5");
    EXPECT_FALSE(SeesButton("NoThanksCards"));
    Do("wait 2");
    EXPECT_TRUE(SeesButton("NoThanksCards"));
    EXPECT_FALSE(SeesButton("ContinueCards"));

    const PromiseOf<CloseTypes> closed = host.picker->WaitForCloseClicked();
    Do("click NoThanksCards");
    ASSERT_TRUE(closed.resolved());
    EXPECT_EQ(closed.value(), CloseTypes::NoThanks);
    EXPECT_TRUE(host.claims.empty());
    EXPECT_EQ(State("coins"), 0);
    EXPECT_EQ(TakeEvents({"rewarded"}).size(), 0u);

    // Watching for every card brings Continue instead.
    host.picker->Present(Deal(2));
    Do("wait 1; click ContinueCard2; wait 1; sdk rewarded ok; click WatchCard2; wait 2.5");
    Do("click ContinueCard1; wait 1; click WatchCard1; wait 2.5");
    EXPECT_EQ(AmountsOf(host.claims), (std::vector<int>{100, 200}));
    EXPECT_FALSE(SeesButton("NoThanksCards"));
    EXPECT_TRUE(SeesButton("ContinueCards"));
    EXPECT_EQ(TakeEvents({"rewarded"}),
              (std::vector<std::string>{"rewarded:Giftbox_cardRv", "rewarded:Giftbox_cardRv"}));
  }
}

TEST_F(CardPicker, ACardWithoutAPrizeIsNotDealtAndEachDealStartsAfresh) {
  Launch({.cohort = "default"});
  TestHost host(PickerSettings::Daily());
  // A chain that runs into a category without entries has nothing for the second card.
  RewardCategoryModel empty;
  empty.name_ = "PickerEmpty";
  empty.rewardType = "coins";
  empty.useWhenFinished = &empty;
  RewardCategoryModel single;
  single.name_ = "PickerSingle";
  single.rewardType = "coins";
  single.rewards = {{ui::Icon::Coin, "", 50}};
  single.useWhenFinished = &empty;
  std::vector<ConcreteCardModel> cards = Deal(2);
  cards[1].rewardModel = single.Get(1, cards[1].id, cards[1].rewardCategoryModel);
  ASSERT_EQ(cards[1].rewardModel, nullptr);
  test::WarningLog warnings;
  host.picker->Present(cards);
  Do("wait 1");
  ASSERT_EQ(host.picker->cards.size(), 1u);
  EXPECT_EQ(warnings.lines.size(), 1u);
  // One card: the singular title, and the hand points at it.
  EXPECT_TRUE(SeesText("YOUR REWARD"));
  EXPECT_TRUE(host.Card(1).tutorialTransform->activeSelf());
  Do("click ContinueCard1; wait 1");
  EXPECT_FALSE(host.Card(1).tutorialTransform->activeSelf());
  EXPECT_TRUE(SeesButton("ContinueCards"));

  // A second deal on the same picker: its count starts at 0, and its first card is free again.
  host.picker->Present(Deal(3));
  Do("wait 1");
  EXPECT_EQ(host.picker->ClickedCardCount(), 0);
  EXPECT_EQ(host.picker->cards.size(), 3u);
  EXPECT_FALSE(SeesButton("ContinueCards"));
  EXPECT_FALSE(host.Card(1).tutorialTransform->activeSelf());
  Do("click ContinueCard2; wait 1");
  EXPECT_EQ(AmountsOf(host.claims), (std::vector<int>{100, 100}));
}

TEST_F(CardPicker, TheCardsShakeUntilHiddenAndAnEmptyDealDoesNotHang) {
  Launch({.cohort = "default"});
  TestHost host(PickerSettings::Giftbox());
  const auto shaking = [&host] {
    for (const Handle<CardView>& card : host.picker->cards) {
      if (card->animator->currentState(1).name == CardView::ShakeProperty) return true;
    }
    return false;
  };
  const auto shakesWithin = [&](double seconds) {
    bool shook = false;
    for (double waited = 0; waited < seconds; waited += 0.05) {
      Do("wait 0.05");
      shook = shook || shaking();
    }
    return shook;
  };

  host.picker->Present(Deal(2));
  EXPECT_TRUE(shakesWithin(2));
  host.picker->Show(false, false);
  Do("wait 1");
  EXPECT_FALSE(shakesWithin(3));

  // Nothing to shake: the routine ends instead of going round without a wait.
  host.picker->Present({});
  Do("wait 2");
  EXPECT_TRUE(host.picker->cards.empty());
  EXPECT_FALSE(host.blocker->activeSelf());
}

TEST_F(CardPicker, TheHintGrowsInAfterItsWaitAndGoesWithTheTurn) {
  for (const std::string cohort : {"classic", "default"}) {
    SCOPED_TRACE(cohort);
    const bool madeOver = cohort == "default";
    Launch({.cohort = cohort});
    TestHost host(PickerSettings::Boss());
    host.picker->Present(Deal(2));
    Do("wait 1.5");
    EXPECT_FALSE(SeesText("TAP TO OPEN"));
    Do("wait 1.5");
    EXPECT_TRUE(SeesText("TAP TO OPEN"));

    // The made-over look keeps it while a card is still face down.
    Do("click ContinueCard1; wait 0.5");
    EXPECT_EQ(SeesText("TAP TO OPEN"), madeOver);
    Do("click ContinueCard2; wait 0.5");
    EXPECT_FALSE(SeesText("TAP TO OPEN"));

    // Hidden before its wait is over, it does not come; the next show allows it again.
    host.picker->Present(Deal(1));
    Do("wait 1");
    host.picker->Show(false, false);
    Do("wait 3");
    EXPECT_FALSE(SeesText("TAP TO OPEN"));
    host.picker->Present(Deal(1));
    Do("wait 3");
    EXPECT_TRUE(SeesText("TAP TO OPEN"));
  }
}

TEST_F(CardPicker, APrizeShowsItsKindWordsAndPicture) {
  for (const std::string cohort : {"classic", "default"}) {
    SCOPED_TRACE(cohort);
    const bool madeOver = cohort == "default";
    Launch({.cohort = cohort});
    TestHost host(PickerSettings::Daily());
    std::vector<ConcreteCardModel> cards = Deal(2);
    cards[0].rewardModel = knives.Get(0, cards[0].id, cards[0].rewardCategoryModel);
    host.picker->Present(cards);
    TakeEvents({"sound"});
    Do("wait 1; click ContinueCard1; wait 1");
    // Turned and won at once: the card is heard turning and the knife is heard coming.
    const std::vector<std::string> heard = TakeEvents({"sound"});
    EXPECT_THAT(heard, testing::Contains("sound:whoosh_ui"));
    EXPECT_THAT(heard, testing::Contains("sound:unlock"));
    const CardView& knife = host.Card(1);
    EXPECT_TRUE(SeesText("NEW KNIFE"));
    EXPECT_TRUE(knife.iconImage->sprite);
    EXPECT_EQ(knife.iconImage->sprite, Require<RewardHandler>().IconOf(knives, knives.rewards[0]));
    EXPECT_TRUE(Require<RewardHandler>().IsRewardedWith(knives, knives.rewards[0]));

    Do("click ContinueCard2; wait 1");
    const CardView& coin = host.Card(2);
    EXPECT_TRUE(SeesText("COINS"));
    EXPECT_TRUE(SeesText("200"));
    // The made-over look has a coin picture of its own.
    EXPECT_EQ(coin.iconImage->object().activeSelf(), !madeOver);
    EXPECT_EQ(coin.coinIconImageUIMakeover->object().activeSelf(), madeOver);

    Do("sdk rewarded ok; click WatchCard2; wait 2.5");
    EXPECT_THAT(TakeEvents({"sound"}), testing::Contains("sound:coins"));

    // Amounts in the prize's own words are grouped by thousands, as everywhere else.
    coins.rewards[2] = {ui::Icon::Coin, "daily.reward.coins", 2500};
    cards = Deal(3);
    host.picker->Present(cards);
    Do("wait 1; click ContinueCard3; wait 1; click ContinueCard1; wait 1; click ContinueCard2; "
       "wait 1");
    EXPECT_TRUE(SeesText("2,500 COINS"));
  }
}

TEST_F(CardPicker, TheScreenOfTheDailyCardsAlwaysLetsThePlayerGo) {
  Launch({.cohort = "default"});
  liveops::ChooseRewardScreen* screen = nullptr;
  Assemble([&] { screen = &liveops::BuildChooseRewardScreen(); });

  ChooseRewardView& picker = screen->ChooseRewardView();
  picker.SetCards(Deal(1), 1);
  screen->Show(true);
  EXPECT_TRUE(screen->IsShowing());
  EXPECT_TRUE(screen->blocker->activeSelf());
  Do("wait 1");
  EXPECT_FALSE(screen->blocker->activeSelf());
  Do("click ContinueCard1; wait 1; click ContinueCards");
  EXPECT_TRUE(screen->WaitUntilClose().resolved());
  screen->Show(false);
  EXPECT_FALSE(screen->object().activeSelf());
  EXPECT_FALSE(screen->IsShowing());

  // A step of the screen's own fails: it goes, and says that it is closed.
  screen->animationSequenceController->sequence = {Handle<core::AbstractAnimationView>()};
  {
    test::ExpectedError error("[ChooseRewardScreen]");
    screen->Show(true);
    Do("wait 0.5");
  }
  EXPECT_FALSE(screen->IsShowing());
  EXPECT_FALSE(screen->object().activeSelf());
  EXPECT_TRUE(screen->WaitUntilClose().resolved());

  // One of the picker's fails: the blocker comes down, and Continue is there.
  screen->animationSequenceController->sequence.clear();
  picker.animationSequenceController->sequence.push_back({});
  picker.SetCards(Deal(1), 1);
  {
    test::ExpectedError error("[ChooseRewardView]");
    screen->Show(true);
    Do("wait 0.5");
  }
  EXPECT_FALSE(screen->blocker->activeSelf());
  EXPECT_TRUE(SeesButton("ContinueCards"));
  Do("click ContinueCards");
  EXPECT_TRUE(screen->WaitUntilClose().resolved());

  // Its way out fails too: it goes all the same, and takes the blocker with it.
  Promise hidden;
  {
    test::ExpectedError error("[ChooseRewardView]");
    hidden = picker.Show(false, false);
    Do("wait 0.5");
  }
  EXPECT_TRUE(hidden.resolved());
  EXPECT_FALSE(picker.object().activeSelf());
  EXPECT_FALSE(screen->blocker->activeSelf());
}

}  // namespace
}  // namespace dorvent
