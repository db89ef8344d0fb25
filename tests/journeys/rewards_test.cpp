
/*
 * Wins levels under many cohorts and compares the coins paid with what the win screen offered. The
 * usual path is to launch, win, wait for the offer, note the coins and the base reward held in
 * extraScore, click the video button, move on and judge the difference. Coins and base reward are
 * therefore read before the click. Two tables tell the test that runs over the cohorts which
 * payouts are right, and the tests after it take single cases: kills, vanished videos, the needle
 * meter, odd configurations and the knife that fills over several wins.
 */
#include "core/values/game_values.h"
#include "corvane/cohort.h"
#include "engine/ui/button.h"
#include "engine/ui/sight.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "platform/temporary_folder.h"
#include "screens/multipliers/meeter_multiplier_worker.h"
#include "screens/win/end_screen_feature.h"
#include "screens/win/end_screen_manager.h"

namespace dorvent {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kWatch = "WatchMultiplier";

// Drops whatever is not a digit and reads the rest as one number, so "1,250" gives 1250 and "1.5"
// gives 15. A text without digits makes std::stoi throw.
int NumberIn(std::string text) {
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return std::stoi(text);
}

class Rewards : public test::Journey {
 protected:
  /// Wins the level, and waits for whatever the win screen offers.
  void WinAndWaitForTheOffer() {
    // The loop below adds up to 8 x 0.5 = 4 s to this wait, and ends early once an advert or the
    // video button is seen.
    Do("run; wait 2.5");
    // Some finishes hold the interstitial back for a while, such as the apple head's.
    for (int i = 0; i < 8 && !SeesButton("CloseAd") && !SeesButton(kWatch); ++i)
      Do("wait 0.5");
    // An advert would cover the win screen, so it is closed before the offer gets its 2 s to
    // appear.
    if (SeesButton("CloseAd")) Do("click CloseAd");
    Do("wait 2");
  }

  /// The amount on the video button in the frame after it was clicked.
  int ClickAndReadOffer() {
    // The button is found before the click and its handle kept, so that its labels can still be
    // read afterwards. It has to be in sight when this is called.
    const ui::Sight sight = ui::Look();
    const auto button = sight.FindButton(kWatch)->button;
    Do(fmt::format("click {}", kWatch));
    std::string text;
    // The texts of all labels below the button are joined first, because the amount need not be in
    // the first of them. Digits in two labels would run together into one number.
    for (const auto& label : button->object().GetComponentsInChildren<ui::Text>()) {
      text += label->text();
    }
    return NumberIn(text);
  }

  // Takes a cohort's JSON text instead of a name, writes it to a file in the fixture's folder and
  // launches with that.
  void LaunchWith(std::string_view cohort) {
    Launch({.cohort = folder_.Write("cohort.json", cohort)});
  }

 private:
  platform::TemporaryFolder folder_;
};

/// The video on a cohort's win screen, if it has one.
struct Offer {
  // The part after "rewarded:" in the event that the video leaves. It is empty for a good many
  // cohorts, whose event is then just "rewarded:".
  std::string placement;
  std::vector<float> multipliers;  ///< Of the level's reward, all told.
};

// A cohort that is missing here is expected to play no video at all, and to pay the plain reward.
const std::map<std::string, Offer> kOffers = {
    {"default", {"", {2, 3, 5}}},
    {"daily_panel", {"", {2, 3, 5}}},
    {"classic", {"Finish RV Multiplier", {2, 3, 4}}},
    {"classic_giftbox", {"Finish RV Multiplier", {2, 3, 4}}},
    {"classic_mission", {"Finish RV Multiplier", {2, 3, 4}}},
    {"mission", {"", {2, 3, 5}}},
    {"quests", {"", {2, 3, 5}}},
    {"progression", {"", {2, 3, 5}}},
    {"classic_words", {"Finish RV Multiplier", {2, 3, 4}}},
    {"words", {"", {2, 3, 5}}},
    {"gamified_bar", {"rv_gamified_multiplier", {1.5f, 2, 5}}},
    {"needle_meter", {"meterRW", {3, 4, 5}}},
    {"knife_fill", {"DoubleMoney", {4}}},
    {"pets", {"", {2, 3, 5}}},
    {"pets_v1_1", {"", {2, 3, 5}}},
    {"pets_v2", {"", {2, 3, 5}}},
    {"classic_pets_v2", {"Finish RV Multiplier", {2, 3, 4}}},
    {"shield", {"", {2, 3, 5}}},
    {"classic_shield", {"Finish RV Multiplier", {2, 3, 4}}},
    {"followers", {"", {2, 3, 5}}},
    {"classic_followers", {"Finish RV Multiplier", {2, 3, 4}}},
    {"chest_room", {"", {2, 3, 5}}},
    {"classic_chest_room", {"Finish RV Multiplier", {2, 3, 4}}},
    {"classic_pets", {"Finish RV Multiplier", {2, 3, 4}}},
    {"portal", {"", {2, 3, 5}}},
    {"classic_portal", {"Finish RV Multiplier", {2, 3, 4}}},
    {"achievements", {"", {2, 3, 5}}},
    {"classic_achievements", {"Finish RV Multiplier", {2, 3, 4}}},
    {"flying_boss", {"", {2, 3, 5}}},
    {"classic_flying_boss", {"Finish RV Multiplier", {2, 3, 4}}},
    {"flying_chest", {"", {2, 3, 5}}},
    {"classic_flying_chest", {"Finish RV Multiplier", {2, 3, 4}}},
    {"piggybank", {"", {2, 3, 5}}},
    {"classic_piggybank", {"Finish RV Multiplier", {2, 3, 4}}},
    {"wheel", {"", {2, 3, 5}}},
    {"classic_wheel", {"Finish RV Multiplier", {2, 3, 4}}},
    {"tap_tap", {"", {2, 3, 5}}},
    {"classic_tap_tap", {"Finish RV Multiplier", {2, 3, 4}}},
    {"apple_head", {"", {2, 3, 5}}},
    {"classic_apple_head", {"Finish RV Multiplier", {2, 3, 4}}},
    {"community_event", {"", {2, 3, 5}}},
    {"classic_community_event", {"Finish RV Multiplier", {2, 3, 4}}},
    {"leaderboard", {"DynamicLeaderboard_Multiplier", {3}}},
    {"classic_leaderboard", {"DynamicLeaderboard_Multiplier", {3}}},
};

/// What a cohort pays on the way back to the menu after the first win: the first day's reward,
/// the first evolution of the pet that hatches then, whose introduction the bot follows, or the
/// first tier of an achievement that the first level's cuts complete.
const std::map<std::string, int> kMenuGifts = {
    {"classic_daily", 500}, {"daily_panel", 500},  {"pets", 150},
    {"pets_v1_1", 150},     {"classic_pets", 150}, {"classic_achievements", 150},
};

// The parameters are the cohort's name and what the advert SDK answers to a rewarded video: "ok",
// "fail" or "none".
class EveryCohort : public Rewards,
                    public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(EveryCohort, LongWinsLosesTakesItsVideoAndReachesTheNextMenu) {
  const auto& [cohort, outcome] = GetParam();
  Launch({.cohort = cohort});
  Do("sdk rewarded " + outcome);
  WinAndWaitForTheOffer();
  const int before = State("coins");
  const int reward = Values().extraScore.Value;
  ASSERT_GT(reward, 0);

  const auto offer = kOffers.find(cohort);
  // A video that fails has still played: its event is expected, but the payout stays at the base
  // reward. With "none" there is not even an event.
  const bool videoPlays = offer != kOffers.end() && outcome != "none";
  // This holds in one direction only. The button may also be there when no video is expected to
  // play, and is then clicked all the same.
  ASSERT_TRUE(SeesButton(kWatch) || !videoPlays);
  Do("events");
  if (SeesButton(kWatch)) Do(fmt::format("click {}; wait 2.5", kWatch));
  Do("play 0; wait 3");

  // The payouts that count as right. With a reward of 100 and multipliers 2, 3 and 5 a watched
  // video allows 200, 300 or 500; a menu gift of 150 shifts these to 350, 450 and 650.
  std::vector<int> rightRewards{reward};
  if (videoPlays) {
    EXPECT_THAT(TakeEvents({"rewarded"}), ElementsAre("rewarded:" + offer->second.placement));
  } else {
    EXPECT_THAT(TakeEvents({"rewarded"}), IsEmpty());
  }
  if (videoPlays && outcome == "ok") {
    // After a watched video the plain reward is no longer a right answer.
    rightRewards.clear();
    for (const float multiplier : offer->second.multipliers) {
      rightRewards.push_back(RoundToInt(multiplier * static_cast<float>(reward)));
    }
  }
  const auto gift = kMenuGifts.find(cohort);
  if (gift != kMenuGifts.end()) {
    for (int& right : rightRewards)
      right += gift->second;
  }
  // The test does not know which multiplier the click caught, so any one of the cohort's is
  // accepted.
  EXPECT_THAT(State("coins") - before, testing::AnyOfArray(rightRewards));
  EXPECT_EQ(State("level"), 1);

  const int afterWin = State("coins");
  // A death may lead to an offer instead of straight to "failed". Declining it moves the game on,
  // and the bound of five keeps a level that refuses to fail from looping forever.
  for (int deaths = 0; deaths < 5 && Phase() != "failed"; ++deaths) {
    Do("die; wait 1.2");
    if (Phase() == "dead" && SeesButton("NoThanks")) Do("click NoThanks; wait 0.1");
  }
  ASSERT_EQ(Phase(), "failed");
  Do("play 0");
  EXPECT_EQ(State("level"), 1);
  // Losing may add coins, but must not take back what the win paid.
  EXPECT_GE(State("coins"), afterWin);
}

INSTANTIATE_TEST_SUITE_P(Videos, EveryCohort,
                         testing::Combine(testing::ValuesIn(corvane::Cohort::Names()),
                                          testing::Values("ok", "fail", "none")),
                         [](const auto& info) {
                           // Gives names such as "default_ok". GoogleTest wants letters, digits
                           // and underscores here, which the underscore between the two parts
                           // keeps to.
                           return std::get<0>(info.param) + "_" + std::get<1>(info.param);
                         });

TEST_F(Rewards, AClaimPaysWhatItsButtonSaysAlsoAfterADoubleTapAndAKill) {
  for (const char* cohort : {"default", "classic"}) {
    Launch({.cohort = cohort});
    WinAndWaitForTheOffer();
    const int before = State("coins");
    const int shown = ClickAndReadOffer();
    // The tap follows the click at once, and the kill comes before the game has gone back to the
    // menu by itself. The payout must be stored by then, and one rewarded event shows that the
    // second tap started no second video.
    Do("tap 0.5 0.72; wait 2.2; relaunch kill; until menu");
    EXPECT_EQ(State("coins"), before + shown) << cohort;
    EXPECT_EQ(TakeEvents({"rewarded"}).size(), 1u) << cohort;
  }
}

TEST_F(Rewards, AVideoThatVanishesAfterTheOfferShowsSaysSoAndPaysTheBaseReward) {
  for (const char* cohort : {"default", "classic"}) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort});
    WinAndWaitForTheOffer();
    const int before = State("coins");
    const int reward = Values().extraScore.Value;
    ASSERT_FALSE(SeesText("NO VIDEO"));
    // The video is taken away only now, with the offer already on screen, so the button has to
    // find out at the click.
    Do("events; sdk rewarded none; click WatchMultiplier; wait 1");
    EXPECT_TRUE(SeesText("NO VIDEO"));
    EXPECT_THAT(TakeEvents({"sound"}), testing::Contains("sound:denied"));
    EXPECT_THAT(TakeEvents({"rewarded"}), IsEmpty());
    Do("play 0");
    EXPECT_EQ(State("coins") - before, reward);
    EXPECT_EQ(State("level"), 1);
  }
}

TEST_F(Rewards, TheMetersAutomaticContinueDoesNotSkipTheNextStep) {
  // A step that does nothing on showing and ends only when told to continue. A continue meant for
  // the meter that reached it too would complete it.
  class Waiting final : public screens::EndScreenFeature {
    void OnShow() override {}
    void OnContinue() override { DoHide(); }
  };
  Launch();
  auto& next = NewObject("Next").Add<Waiting>();
  // Appended last, so its turn comes after the features already in the list, the meter among them.
  screens::EndScreenManager::Instance()->features.emplace_back(next);
  WinAndWaitForTheOffer();
  Do("click WatchMultiplier; wait 8");
  EXPECT_FALSE(next.Completed());
  Do("play 1");
}

TEST_F(Rewards, TheNeedleMeterCanBeLeftWhenItsVideoVanishes) {
  Launch({.cohort = "needle_meter"});
  WinAndWaitForTheOffer();
  // Nothing is expected explicitly: the test is that these commands get through to the menu.
  Do("sdk rewarded none; click WatchMultiplier; wait 0.5; click Continue; until menu");
}

/// The multiplier written in the zone of the dial that the needle points into.
int MultiplierUnderTheNeedle(const screens::MeeterMultiplierWorker& meter) {
  const Object& needle = *meter.rotatingNeedle;
  // The needle's up axis, turned by its local rotation, lies in the parent's space. The labels are
  // its siblings, so their local positions can be compared with it directly.
  const Vec3 pointing = needle.localRotation() * kUp;
  // Below -1, the least a dot product of unit vectors can be, so the first label is taken whatever
  // its direction.
  float nearest = -2;
  int multiplier = 0;
  for (const Object* label : needle.parent()->children()) {
    if (label->name() != "Multiplier") continue;
    // This is the cosine of the angle between label and needle, and the largest wins: a label 10
    // degrees off gives 0.98 and beats one at 60 degrees with 0.5.
    const float along = glm::dot(glm::normalize(label->localPosition()), pointing);
    if (along < nearest) continue;
    nearest = along;
    multiplier = NumberIn(label->GetComponent<ui::Text>()->text());
  }
  return multiplier;
}

TEST_F(Rewards, TheNeedleMeterSaysAndPaysWhatItsNeedlePointsAt) {
  struct Moment {
    std::string_view name;
    std::function<bool(float angle, float last)> isIt;
  };
  // The needle swings from +90 (left) to -90 (right) and dwells at either end, where the
  // amount on the button has long caught up with it; in the middle it is caught in passing.
  const std::vector<Moment> moments{
      {"left end", [](float angle, float last) { return angle > 80 && angle < last; }},
      {"right end", [](float angle, float last) { return angle < -80 && angle > last; }},
      {"just past the right zone",
       [](float angle, float last) { return angle > -51 && angle < -45 && angle > last; }}};
  for (const Moment& moment : moments) {
    Launch({.cohort = "needle_meter"});
    WinAndWaitForTheOffer();
    const auto meter = Find<screens::MeeterMultiplierWorker>();
    ASSERT_TRUE(meter && SeesButton(kWatch)) << moment.name;
    const int reward = Values().extraScore.Value;
    const int coins = State("coins");
    const auto angle = [&] {
      // Euler angles above 180 are brought to the negative side, so 310 becomes -50, which lies
      // inside the window of the third moment.
      const float turned = EulerAngles(meter->rotatingNeedle->localRotation()).z;
      return turned > 180 ? turned - 360 : turned;
    };
    float last = angle();
    // std::exchange hands over the angle of the previous check and stores the present one.
    // Comparing the two tells the direction: 82 after 85 is a needle on its way back from the left
    // end.
    driver->session().WaitUntil([&] { return moment.isIt(angle(), std::exchange(last, angle())); },
                                10);
    const int pointedAt = MultiplierUnderTheNeedle(*meter);
    // In passing, the amount on the button may still lag behind the needle, so the last moment
    // skips this check and relies on the one after the click.
    if (moment.name != moments.back().name) {
      EXPECT_EQ(NumberIn(meter->scoreText->text()), pointedAt * reward) << moment.name;
    }

    const int offered = ClickAndReadOffer();
    // The click must not let the needle slip into the next zone, nor pay for the one before.
    EXPECT_EQ(MultiplierUnderTheNeedle(*meter), pointedAt) << moment.name;
    EXPECT_EQ(offered, pointedAt * reward) << moment.name;
    Do("wait 2.5; play 0");
    // Here the button's amount comes on top of the base reward. With a reward of 100 and a 3 on
    // the dial the button says 300 and the coins rise by 400, which is the factor 4 in the table
    // of offers.
    EXPECT_EQ(State("coins") - coins, reward + offered) << moment.name;
  }
}

TEST_F(Rewards, ALoopOfNoLengthAndAnEmptyTableDoNoHarm) {
  for (const char* cohort : {R"({"OptimizationS4Config": {"IsFinishRVMultiplierV2Enabled": true},
                                 "FinishRVMultiplierV2Config": {"LoopDuration": 0}})",
                             R"({"GamifiedRewardConfig": {"Enabled": true, "Rewards": []}})",
                             R"({"GamifiedRewardConfig": {"Enabled": true, "Rewards": [0]}})"}) {
    LaunchWith(cohort);
    WinAndWaitForTheOffer();
    // The base reward is the least that has to arrive, whatever the odd configuration makes of the
    // multiplier.
    const int least = State("coins") + Values().extraScore.Value;
    Do("click WatchMultiplier; wait 2.5; play 1");
    EXPECT_GE(State("coins"), least);
  }
}

TEST_F(Rewards, AKnifeFillsInFourSharesAndIsKeptFromTheMomentItIsFull) {
  Launch({.cohort = "knife_fill", .level = 6});
  const int knife = Values().currentlyUnlockedKnife.Value;
  // Two wins at a quarter each make 0.5, and the kill shows that the progress is stored.
  Do("play 1; run; relaunch kill; until menu; wait 1");
  EXPECT_EQ(Values().knifeTotlUnlockProgress.Value, 0.5f);

  // The third win brings 0.75, and the watched video adds the last quarter.
  WinAndWaitForTheOffer();
  Do("click Continue");
  ClickWhenShown("WatchFill");
  Do("wait 3.5");
  EXPECT_TRUE(SeesText("NEW KNIFE!"));
  EXPECT_FALSE(SeesButton("WatchFill"));
  Do("relaunch kill; until menu; play 1");
  EXPECT_EQ(Values().selectedKnife.Value, knife);
  EXPECT_EQ(Values().currentlyUnlockedKnife.Value, knife + 1);
  // The win after the kill already counts towards the next knife, which therefore stands at one
  // share.
  EXPECT_EQ(Values().knifeTotlUnlockProgress.Value, 0.25f);
}

}  // namespace
}  // namespace dorvent
