#include <cstdlib>
#include <filesystem>

#include "core/coins/wallet.h"
#include "core/collectibles/collectible_controller.h"
#include "core/config/remote_configuration.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "drive/bot/knife_bot.h"
#include "engine/render/camera.h"
#include "engine/scene/device.h"
#include "journeys/journey.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "liveops/giftbox/giftbox_gameplay_screen.h"
#include "liveops/giftbox/giftbox_open_gift_screen.h"
#include "liveops/giftbox/giftbox_view.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "shop/knives/shop_data.h"
#include "support/expected_errors.h"

namespace dorvent::test {
namespace {

using testing::Contains;
using testing::Not;

/// The first gift is in the level numbered 3, the fourth, and its three cards deal in turn a knife
/// of the prize page, the first small coin prize and the first large one (assets/giftbox.json).
constexpr int kGiftLevel = 3;
constexpr int kFeather = 13;
constexpr int kSmallCoins = 500;
constexpr int kLargeCoins = 2500;
/// Economy balancing, which the made-over cohort has, doubles the large prize.
constexpr int kLargeCoinsBalanced = 5000;
constexpr double kVideoSeconds = 3;
/// From the win screen's button to the cards, with the coins counted in first.
constexpr double kCardsSeconds = 10;
/// The panel that announces a won knife, in and out.
constexpr double kNewKnifeSeconds = 2.8;

struct Look {
  std::string cohort;
  /// The win screen's way on, which the classic look calls a refusal of the multiplier.
  std::string winContinue;
  int largeCoins;

  friend void PrintTo(const Look& look, std::ostream* out) { *out << look.cohort; }
};

/// Plays on from a won level with a gift.
class GiftJourney : public Journey {
 protected:
  /// Goes on from the win screen, and from the level's mission if it had one, to the gift.
  void GoOnFromTheWin(const std::string& button) {
    ClickWhenShown(button);
    Do("wait 1.5");
    if (SeesButton("Continue")) Do("click Continue");
  }
};

class Giftbox : public GiftJourney, public testing::WithParamInterface<Look> {
 protected:
  static bool OwnsFeather() {
    const auto shop = liveops::RewardHandler::CurrentShopData();
    const auto item = shop ? shop->GetItemByInitialId(kFeather) : nullptr;
    return item && item->unlocked;
  }

  static int Pref(std::string_view name) {
    return Prefs().GetInt(fmt::format("Ostrel_Giftbox_{}", name));
  }

  /// Plays the gift's level and goes on from the win screen, up to the cards.
  void PlayUpToTheCards() {
    Launch({.cohort = GetParam().cohort, .level = kGiftLevel});
    Do("run");
    const auto gifts = liveops::GiftboxController::Instance();
    ASSERT_TRUE(gifts);
    ASSERT_TRUE(gifts->IsGiftPending()) << "the bot did not pick the gift up";
    ClickWhenShown("CloseAd");
    GoOnFromTheWin(GetParam().winContinue);
    driver->session().WaitUntil([this] { return SeesButton("ContinueCard1"); }, kCardsSeconds);
    Do("wait 0.5");
    // The level's coins are all in by now: from here on the balance moves by the prizes only.
    coins = State("coins");
    TakeEvents({});
  }

  /// A won knife is announced over the cards.
  void SeeTheNewKnife() { Do(fmt::format("wait {}", kNewKnifeSeconds)); }

  /// The rewarded-video placements asked for, and the gift box's analytics, since last asked.
  std::vector<std::string> Events() { return TakeEvents({"rewarded", "analytics"}); }

  int coins = 0;
};

TEST_P(Giftbox, PickedUpOpenedAndClaimedCardByCardWhateverTheVideosDo) {
  PlayUpToTheCards();
  EXPECT_EQ(Pref("showCount"), 1);
  EXPECT_FALSE(OwnsFeather());

  // Turned, the first card shows the knife and waits for a video. One that fails or that is not
  // there gives nothing, moves nothing on, and leaves the card to try again.
  Do("click ContinueCard1; wait 1");
  for (const char* video : {"fail", "none"}) {
    SCOPED_TRACE(video);
    Do(fmt::format("sdk rewarded {}; click WatchCard1; wait {}", video, kVideoSeconds));
    EXPECT_FALSE(OwnsFeather());
    EXPECT_EQ(State("coins"), coins);
    EXPECT_EQ(Pref("GiftboxKnives_index"), 0);
    EXPECT_TRUE(SeesButton("WatchCard1"));
  }
  EXPECT_THAT(Events(), Contains("rewarded:Giftbox_cardRv"));

  Do(fmt::format("sdk rewarded ok; click WatchCard1; wait {}", kVideoSeconds));
  EXPECT_TRUE(OwnsFeather());
  EXPECT_EQ(Pref("GiftboxKnives_index"), 1);
  EXPECT_FALSE(SeesButton("WatchCard1"));
  SeeTheNewKnife();

  // The third card turned second deals the second slot: small coins, counted into the balance.
  Do(fmt::format("click ContinueCard3; wait 1; click WatchCard3; wait {}", kVideoSeconds));
  EXPECT_EQ(State("coins"), coins + kSmallCoins);
  EXPECT_EQ(Pref("GiftboxCoins_index"), 1);

  // The last card is left: the way out comes in, and the game goes on to the next level.
  Do("click ContinueCard2; wait 1; sdk rewarded none; click WatchCard2; wait 3");
  ClickWhenShown("NoThanksCards");
  Do("until menu; wait 1");
  EXPECT_EQ(State("level"), kGiftLevel + 1);
  EXPECT_THAT(Events(), Contains("analytics:Giftbox_NoThanks"));
  EXPECT_EQ(Pref("noThanksCount"), 1);
  EXPECT_EQ(Pref("GiftboxCoinsBig_index"), 0);

  // What was won outlives the process.
  Do("relaunch kill; until menu; wait 1");
  EXPECT_TRUE(OwnsFeather());
  EXPECT_EQ(State("coins"), coins + kSmallCoins);
  EXPECT_EQ(Pref("showCount"), 1);
  EXPECT_EQ(Pref("GiftboxKnives_index"), 1);
  EXPECT_EQ(Pref("GiftboxCoins_index"), 1);
  Do("play 1");
}

TEST_P(Giftbox, APrizeIsKeptWhenTheGameIsKilledRightAfterItsVideo) {
  PlayUpToTheCards();
  Do(fmt::format("sdk rewarded ok; click ContinueCard1; wait 1; click WatchCard1; wait {}",
                 kVideoSeconds));
  SeeTheNewKnife();
  Do(fmt::format("click ContinueCard2; wait 1; click WatchCard2; wait {}", kVideoSeconds));
  EXPECT_EQ(State("coins"), coins + kSmallCoins);
  Do("click ContinueCard3; wait 1; click WatchCard3; wait 2.2");
  // The video has just ended: the prize is granted, and the process killed before anything else.
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(State("coins"), coins + kSmallCoins + GetParam().largeCoins);
  EXPECT_TRUE(OwnsFeather());
  EXPECT_EQ(Pref("GiftboxCoinsBig_index"), 1);
  EXPECT_EQ(State("level"), kGiftLevel + 1);
}

TEST_P(Giftbox, AllCardsWonGoOnThroughContinueWithoutARefusal) {
  PlayUpToTheCards();
  Do("sdk rewarded ok");
  for (const int card : {1, 2, 3}) {
    Do(fmt::format("click ContinueCard{0}; wait 1; click WatchCard{0}; wait {1}", card,
                   kVideoSeconds));
    if (card == 1) SeeTheNewKnife();
  }
  EXPECT_FALSE(SeesButton("NoThanksCards"));
  ClickWhenShown("ContinueCards");
  Do("until menu; wait 1");
  EXPECT_EQ(State("coins"), coins + kSmallCoins + GetParam().largeCoins);
  EXPECT_EQ(Pref("showCount"), 1);
  EXPECT_EQ(Pref("noThanksCount"), 0);
  EXPECT_THAT(Events(), Not(Contains("analytics:Giftbox_NoThanks")));
}

TEST_P(Giftbox, AGiftScreenThatBreaksComesDownAndTheGameGoesOn) {
  Launch({.cohort = GetParam().cohort, .level = kGiftLevel});
  Do("run");
  const auto gifts = liveops::GiftboxController::Instance();
  ASSERT_TRUE(gifts->IsGiftPending());
  // A box that is not there: the opening fails on its first step.
  gifts->CurrentGiftboxOpenGiftScreen().giftboxView = {};
  const ExpectedError broke("The gift box broke off");
  ClickWhenShown("CloseAd");
  GoOnFromTheWin(GetParam().winContinue);
  Do("until menu; wait 1");
  EXPECT_EQ(State("level"), kGiftLevel + 1);
  EXPECT_EQ(Pref("showCount"), 1);
}

/// A cohort with the gift box must be able to open it: the flying boss and the offer of the next
/// world take the gift's turn after the level, and the older pickup events take its spot on the
/// course unless something makes the features share the spots out.
TEST_F(Journey, EveryCohortWithTheGiftboxCanOpenIt) {
  using core::AbTestController;
  int withGifts = 0;
  for (const auto& file : std::filesystem::directory_iterator(platform::AssetPath("cohorts"))) {
    const std::string cohort = file.path().stem().string();
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort});
    if (!AbTestController::Giftbox() && !AbTestController::GiftBoxV2()) continue;
    ++withGifts;
    const auto& config = FeatureManager::Config();
    const auto& worlds = Remote().EnvironmentsConfig;
    EXPECT_FALSE(worlds.Enabled && worlds.PopUpToUnlock);
    EXPECT_FALSE(AbTestController::FlyingBoss());
    const bool spotsShared = AbTestController::PickupEventsV2() || config.WordQuest.IsEnabled() ||
                             config.Chestroom.IsEnabled() || config.FollowerSystem.IsEnabled();
    EXPECT_FALSE(AbTestController::PickupEvents() && !spotsShared);
  }
  // One in each look.
  EXPECT_GE(withGifts, 2);
}

INSTANTIATE_TEST_SUITE_P(Looks, Giftbox,
                         testing::Values(Look{"classic_giftbox", "NoThanks", kLargeCoins},
                                         Look{"default", "Continue", kLargeCoinsBalanced}),
                         [](const auto& look) { return look.param.cohort; });

struct Shot {
  std::string cohort;
  std::string language;

  friend void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.cohort << " " << shot.language;
  }
};

/// Plays the gift's level as a player would, and looks at the gift on the way and when it opens.
/// With DORVENT_SHOTS set to a folder, each moment is kept there as a picture.
class GiftboxSeen : public GiftJourney, public testing::WithParamInterface<Shot> {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/giftbox_{}_{}_{}.png", folder, GetParam().cohort, GetParam().language,
                   moment));
  }
};

TEST_P(GiftboxSeen, ThePickupIsInSightOnTheCourseAndTheBoxFliesInAndBursts) {
  // How far ahead of the knife the gift is looked at.
  constexpr float kAhead = 14;
  Launch({.cohort = GetParam().cohort, .language = GetParam().language, .level = kGiftLevel});
  const auto gifts = liveops::GiftboxController::Instance();
  Handle<core::CollectibleView> spot;
  for (const auto& each : core::CollectibleController::Instance()->Collectibles()) {
    if (each->object().activeSelf()) spot = each;
  }
  ASSERT_TRUE(spot) << "no gift on the course";
  const Vec3 gift = spot->object().position();

  drive::KnifeBot bot;
  bool seen = false;
  // When the gift was picked up; it then flies into its icon, which pulses.
  std::optional<double> pickedUp;
  TapWhen(
      [&](double) {
        const double now = driver->session().time();
        if (!pickedUp && gifts->IsGiftPending()) pickedUp = now;
        if (pickedUp && now >= *pickedUp + 1 && now < *pickedUp + 1.02) Shoot("icon");
        if (!seen && gift.z - Do("state")["knife"]["z"].As<float>() < kAhead) {
          seen = true;
          ExpectInSight(gift);
          Shoot("course");
        }
        return bot.WantsTap();
      },
      120);
  ASSERT_EQ(Phase(), "won");
  ASSERT_TRUE(seen);
  ASSERT_TRUE(gifts->IsGiftPending());
  EXPECT_TRUE(gifts->giftboxGameplayScreen->object().active());

  ClickWhenShown("CloseAd");
  Do("wait 1.5");
  Shoot("win");
  GoOnFromTheWin(GetParam().cohort == "default" ? "Continue" : "NoThanks");
  liveops::GiftboxView& box = *gifts->CurrentGiftboxOpenGiftScreen().giftboxView;
  // The box is on its way while its trail is on, and has burst once its trail is off again.
  driver->session().WaitUntil([&] { return box.trailRenderer->activeSelf(); }, kCardsSeconds);
  Do("wait 0.25");
  Shoot("flight");
  EXPECT_TRUE(box.object().active());
  driver->session().WaitUntil([&] { return box.shakeAmount > 8; }, kCardsSeconds);
  Shoot("pop");
  driver->session().WaitUntil([this] { return SeesButton("ContinueCard1"); }, kCardsSeconds);
  EXPECT_FALSE(box.trailRenderer->activeSelf());
  Do("wait 1");
  Shoot("cards");
  Do("sdk rewarded ok; click ContinueCard1; wait 1");
  Shoot("turned");
  Do("click WatchCard1; wait 2.7");
  Shoot("knife");
  Do(fmt::format("wait {}", kNewKnifeSeconds));
  Do("click ContinueCard3; wait 1");
  Shoot("coins");
}

INSTANTIATE_TEST_SUITE_P(Looks, GiftboxSeen,
                         testing::Values(Shot{"classic_giftbox", "ja"},
                                         Shot{"classic_giftbox", "ru"}, Shot{"default", "ja"},
                                         Shot{"default", "ru"}),
                         [](const auto& shot) {
                           return shot.param.cohort + "_" + shot.param.language;
                         });

}  // namespace
}  // namespace dorvent::test
