#include <cstdlib>

#include "bonus/portal/alternat_path_manager.h"
#include "bonus/portal/bonus_level_offer_controller.h"
#include "drive/bot/knife_bot.h"
#include "engine/scene/device.h"
#include "engine/scene/find.h"
#include "journeys/journey.h"
#include "platform/preferences.h"

namespace dorvent::test {
namespace {

using testing::Contains;
using testing::Not;

/// The stored number of the first level with a portal: the fourth, under the defaults.
constexpr int kPortalLevel = 3;
/// Deep below the course, where only the coin level lies.
constexpr float kCoinLevelHeight = -900;
constexpr double kRunSeconds = 120;
/// From this far before the portal, taps keep the knife rising until it is level with the gate.
constexpr float kClimbFrom = 14;
constexpr double kClimbRhythm = 0.3;
/// The offer's way out comes 2 s after its show animation.
constexpr double kNoButtonSeconds = 3;

int Pref(std::string_view name) {
  return Prefs().GetInt(fmt::format("Ostrel_Ostrel_Optimization_BonusLevelOffer_{}", name));
}

std::string ShowOfferKey() {
  return "Ostrel_Ostrel_Optimization_BonusLevelOffer_showOffer";
}

class Portal : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/portal_{}_{}.png", folder, GetParam(), moment));
  }

  bool IsRunOn() {
    const std::string phase = Phase();
    return phase != "won" && phase != "failed";
  }

  float KnifeY() { return Do("state")["knife"]["y"].As<float>(); }

  /// The bot plays the portal's level until the offer at its finish is up.
  void PlayUpToTheOffer() {
    Launch({.cohort = GetParam(), .level = kPortalLevel});
    const auto offer = bonus::BonusLevelOfferController::Instance();
    ASSERT_TRUE(offer);
    drive::KnifeBot bot;
    for (int i = 0; i < 240 && !offer->IsOfferShowing() && IsRunOn(); ++i) {
      TapWhen([&](double) { return bot.WantsTap(); }, 0.5);
    }
    ASSERT_TRUE(offer->IsOfferShowing()) << Phase();
    TakeEvents({"analytics", "rewarded", "interstitial"});
  }

  /// The bot plays up to the portal, and taps the knife up into it.
  void FlyIntoThePortal() {
    Launch({.cohort = GetParam(), .level = kPortalLevel});
    const auto gate = FindObject("Gate");
    ASSERT_TRUE(gate) << "no portal on the course";
    const Vec3 at = gate->position();
    const auto path = bonus::AlternatPathManager::Instance();
    drive::KnifeBot bot;
    bool seen = false;
    for (int i = 0; i < 240 && !path->IsUsed() && IsRunOn(); ++i) {
      TapWhen(
          [&](double sinceTap) {
            if (path->IsUsed()) return false;
            const auto knife = Do("state")["knife"];
            const float ahead = at.z - knife["z"].As<float>();
            if (!seen && ahead < kClimbFrom) {
              seen = true;
              Shoot("course");
            }
            if (ahead < kClimbFrom) return sinceTap > kClimbRhythm && knife["y"].As<float>() < at.y;
            return bot.WantsTap();
          },
          0.5);
    }
    ASSERT_TRUE(path->IsUsed()) << Phase() << " at height " << KnifeY();
  }

  /// A fresh bot, for the coin level is a level of its own to it.
  void WinTheCoinLevel() {
    drive::KnifeBot bot;
    TapWhen([&](double) { return bot.WantsTap(); }, kRunSeconds);
    ASSERT_EQ(Phase(), "won");
  }
};

TEST_P(Portal, ThroughThePortalAfterAnInterstitialTheCoinLevelIsWonAndItsCoinsKept) {
  FlyIntoThePortal();
  EXPECT_THAT(TakeEvents({"interstitial"}), Contains("interstitial:alternative_path"));
  ClickWhenShown("CloseAd");
  Do("wait 0.5");
  EXPECT_LT(KnifeY(), kCoinLevelHeight);
  EXPECT_EQ(Phase(), "playing");
  Shoot("coin_level");
  // Entering stores that the next finish that could offer the level does not.
  EXPECT_EQ(Pref("showOffer"), 0);

  const int before = State("coins");
  WinTheCoinLevel();
  EXPECT_LT(KnifeY(), kCoinLevelHeight);
  EXPECT_THAT(TakeEvents({"analytics"}), Not(Contains("analytics:BonusLevelOffer_show")));
  Do("wait 4");
  const int shown = State("coins");
  EXPECT_GT(shown, before);
  Do("relaunch kill; until menu");
  EXPECT_GE(State("coins"), shown);
  EXPECT_EQ(State("level"), kPortalLevel + 1);
}

TEST_P(Portal, TheOfferComesWithItsWayOutLaterAndItsVideoLeadsIntoTheCoinLevel) {
  PlayUpToTheOffer();
  EXPECT_EQ(Pref("showCount"), 1);
  EXPECT_EQ(Pref("showOffer"), 0);
  EXPECT_TRUE(SeesButton("BonusLevelOfferYes"));
  EXPECT_FALSE(SeesButton("NoThanksBonusLevelOffer"));
  Do(fmt::format("wait {}", kNoButtonSeconds));
  Shoot("offer");
  EXPECT_TRUE(SeesButton("NoThanksBonusLevelOffer"));
  // The knife waits on the finish, not yet landed.
  EXPECT_EQ(Phase(), "playing");

  Do("sdk rewarded ok; click BonusLevelOfferYes");
  Do("wait 0.5");
  EXPECT_THAT(TakeEvents({"rewarded"}), Contains("rewarded:BonusLevelOffer_yes"));
  EXPECT_FALSE(SeesButton("BonusLevelOfferYes"));
  EXPECT_LT(KnifeY(), kCoinLevelHeight);
  const int before = State("coins");
  WinTheCoinLevel();
  EXPECT_GT(State("coins"), before);
  EXPECT_EQ(Pref("noCount"), 0);
  EXPECT_EQ(State("level"), kPortalLevel + 1);
}

/// Refused, or lost to a video that failed or was not there: the knife lands on the finish it was
/// stopped on, and the level is won as usual.
TEST_P(Portal, TheOfferRefusedOrItsVideoLostLandsTheKnifeOnTheFinish) {
  for (const std::string way : {"refused", "fail", "none"}) {
    SCOPED_TRACE(way);
    PlayUpToTheOffer();
    const float onFinish = KnifeY();
    Do(fmt::format("wait {}", kNoButtonSeconds));
    if (way == "refused") {
      Do("click NoThanksBonusLevelOffer");
    } else {
      Do(fmt::format("sdk rewarded {}; click BonusLevelOfferYes", way));
      Do("wait 1");
      if (SeesButton("CloseAd")) Do("click CloseAd");
    }
    Do("wait 0.5");
    EXPECT_THAT(TakeEvents({"analytics"}), Contains("analytics:BonusLevelOffer_no"));
    EXPECT_EQ(Pref("noCount"), 1);
    EXPECT_EQ(Phase(), "won");
    EXPECT_NEAR(KnifeY(), onFinish, 1);
    EXPECT_FALSE(SeesButton("BonusLevelOfferYes"));
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("level"), kPortalLevel + 1);
  }
}

/// Among finishes that passed a portal by, every second one offers the level; a level without a
/// portal neither offers it nor moves that turn on.
TEST_P(Portal, OnlyEverySecondFinishThatPassedAPortalByOffersTheLevel) {
  Launch({.cohort = GetParam(), .level = kPortalLevel, .prefs = {{ShowOfferKey(), 0}}});
  Do("run");
  EXPECT_EQ(Phase(), "won");
  EXPECT_THAT(TakeEvents({"analytics"}), Not(Contains("analytics:BonusLevelOffer_show")));
  EXPECT_EQ(Pref("showOffer"), 1);
  EXPECT_EQ(Pref("showCount"), 0);

  Launch({.cohort = GetParam(), .level = kPortalLevel + 1, .prefs = {{ShowOfferKey(), 1}}});
  EXPECT_FALSE(FindObject("Gate"));
  Do("run");
  EXPECT_EQ(Phase(), "won");
  EXPECT_THAT(TakeEvents({"analytics"}), Not(Contains("analytics:BonusLevelOffer_show")));
  EXPECT_EQ(Pref("showOffer"), 1);
}

INSTANTIATE_TEST_SUITE_P(Looks, Portal, testing::Values("portal", "classic_portal"),
                         [](const auto& look) { return look.param; });

}  // namespace
}  // namespace dorvent::test
