/*
 * Plays levels that carry follower knives, from the catch on the course through the win screen to
 * the panel that pays for them, and checks marks, coins and stored level on the way. CatchOnly
 * sets the catch by firing triggers itself, so it belongs between the launch and the "run" that
 * finishes the level. ToThePanel needs a won level, and LeaveWinScreen goes on from there to the
 * next menu. Two sums matter: the wallet's total, which holds the reward from the win on, and its
 * balance, which rises while the panel counts.
 */
#include <set>
#include <string>
#include <vector>

#include "core/coins/wallet.h"
#include "core/collectibles/collectible_view.h"
#include "core/config/remote_configuration.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/pet_values.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"
#include "pets/followers/follower_knife.h"
#include "pets/followers/follower_system_controller.h"
#include "pets/followers/in_game_ui.h"

namespace dorvent::test {
namespace {

using pets::FollowerSystemController;

/// The stored number of the first follower level, the second that the player plays.
constexpr int kFirstFollowerLevel = 1;
// Coins for one caught knife: two caught raise the balance by 500.
constexpr int kReward = 250;

class FollowerKnives : public Journey {
 protected:
  // Throws where there is no controller, so a wrong scene ends the test with a message instead of
  // a null dereference. The instance is asked for at every call, since a launch or scene load can
  // replace it.
  static FollowerSystemController& Manager() {
    const auto manager = FollowerSystemController::Instance();
    if (!manager) throw std::runtime_error("no follower knives in this scene");
    return *manager;
  }

  /// Touches that many of the level's knives with the player's knife, and keeps the knife away
  /// from the others.
  static void CatchOnly(int count) {
    Collider& blade = *Require<gameplay::KnifeMover>().object().GetComponentInChildren<Collider>(
        Inactive::Include);
    int touched = 0;
    for (const auto& spot : Manager().Spots()) {
      // The count is compared before it is raised: with a count of 2 the first two spots fire and
      // the third is silenced. Zero silences them all, and a count above the number of spots fires
      // them all.
      if (touched++ < count) {
        spot->TriggerEnter.Invoke(*spot, blade);
      } else {
        // Without listeners the spot cannot be caught when the later "run" passes it, so the
        // number caught stays exact.
        spot->RemoveListeners();
      }
    }
  }

  /// From a won level, past its interstitial and the offer to multiply the coins, to the follower
  /// panel, which comes after them.
  void ToThePanel(const std::string& cohort) {
    Do("wait 2.5");
    // The interstitial may not come, so it is closed only if its button is there.
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1");
    ClickWhenShown(cohort == "followers" ? "Continue" : "NoThanks");
    // The wait ends after 5 seconds even without the panel; the assertion below tells the two
    // cases apart.
    driver->session().WaitUntil([] { return SeesPanel(); }, 5);
    ASSERT_TRUE(SeesPanel());
  }

  static bool SeesPanel() {
    // The search includes inactive objects, so finding the panel does not mean it is shown; its
    // active flag decides.
    const auto canvas = FindObject("FollowerSystemEndscreen", Inactive::Include);
    return canvas && canvas->active();
  }

  /// Through the rest of the chain, to the next level's menu.
  void LeaveWinScreen() {
    // Six tries at most, so a chain that never reaches the menu ends in failed checks rather than
    // an endless loop.
    for (int i = 0; i < 6 && Phase() != "menu"; ++i) {
      Do("play 0");
    }
  }
};

TEST_F(FollowerKnives, CaughtKnivesTrailTheKnifeAndArePaidOnceOnTheWinScreen) {
  for (const std::string cohort : {"followers", "classic_followers"}) {
    for (const int wanted : {0, 2, 5}) {
      SCOPED_TRACE(cohort + ", " + std::to_string(wanted) + " caught");
      Launch({.cohort = cohort, .level = kFirstFollowerLevel});
      ASSERT_TRUE(Manager().IsActive());
      const int placed = Manager().KnifeCountInLevel();
      ASSERT_GE(placed, 1);
      // A level may hold fewer knives than wanted: with 3 placed, wanting 5 means catching 3.
      const int caught = std::min(wanted, placed);
      Do("tap 0.5 0.7; wait 0.5");
      CatchOnly(caught);
      EXPECT_EQ(Manager().CollectedKnifeCount(), caught);
      Do("wait 0.4");
      EXPECT_EQ(Find<pets::InGameUI>()->SlotCount(), placed);
      EXPECT_EQ(Find<pets::InGameUI>()->MarkedCount(), caught);

      Do("run");
      ASSERT_EQ(Phase(), "won");
      const int owedAtWin = Coins().total();
      ToThePanel(cohort);
      // Read once the panel is up, so that what follows measures the knives' pay alone.
      const int before = Coins().balance();
      Do("wait 4");
      EXPECT_EQ(Coins().balance(), before + caught * kReward);
      EXPECT_TRUE(SeesText(caught == 0 ? "No Knives Collected!" : "x" + std::to_string(caught)));
      // A double tap on the way on neither pays again nor skips a step.
      Do("click ContinueFollowers; click ContinueFollowers; wait 1");
      LeaveWinScreen();
      // The stored coins end at the total owed at the win, so neither the panel nor the second tap
      // added anything to it.
      EXPECT_EQ(State("coins"), owedAtWin);
      EXPECT_EQ(State("level"), kFirstFollowerLevel + 1);
    }
  }
}

TEST_F(FollowerKnives, AKillAtAnyMomentOfTheCountLosesNoCaughtKnife) {
  // Zero kills right at the win, before the panel is sought; the other times run from the panel's
  // appearance.
  for (const double seconds : {0.0, 0.6, 1.3, 2.5, 5.0}) {
    SCOPED_TRACE(seconds);
    Launch({.cohort = "followers", .level = kFirstFollowerLevel});
    const int caught = std::min(3, Manager().KnifeCountInLevel());
    Do("tap 0.5 0.7; wait 0.5");
    CatchOnly(caught);
    // Taken after the catch, so the reward has to join the total between here and the win.
    const int before = Coins().total();
    Do("run");
    ASSERT_EQ(Phase(), "won");
    const int owedAtWin = Coins().total();
    // At least, not exactly, because the level can add coins of its own.
    EXPECT_GE(owedAtWin, before + caught * kReward);
    if (seconds > 0) ToThePanel("followers");
    Do("wait " + std::to_string(seconds) + "; relaunch kill; until menu");
    EXPECT_EQ(State("coins"), owedAtWin);
    EXPECT_EQ(State("level"), kFirstFollowerLevel + 1);
    EXPECT_EQ(PetState().followerLastLevel.Value, kFirstFollowerLevel + 1);
  }
}

TEST_F(FollowerKnives, ThoseThatTheBotTouchesFollowItAndCountInStripAndPanel) {
  Launch({.cohort = "followers", .level = kFirstFollowerLevel});
  Do("run");
  ASSERT_EQ(Phase(), "won");
  const int caught = Manager().CollectedKnifeCount();
  EXPECT_EQ(Find<pets::InGameUI>()->CollectedAmount(), caught);
  const Vec3 knife = Require<gameplay::KnifeMover>().object().position();
  for (const auto& follower : Manager().Caught()) {
    EXPECT_LT(glm::distance(follower->object().position(), knife), 8.0f) << "left behind";
    // A follower stands free in the scene, not as a child of the knife, so the distance above
    // shows that it really keeps up.
    EXPECT_EQ(follower->object().parent(), nullptr);
  }
  ToThePanel("followers");
  const int before = Coins().balance();
  Do("wait 4");
  EXPECT_EQ(Coins().balance(), before + caught * kReward);
}

/// Which stored level numbers carry knives over twenty won levels, with and without the later
/// rule, and with the arbiter of the pickups placing them.
struct Schedule {
  bool bugFix;
  bool arbiter;
  std::set<int> levels;
};

class FollowerSchedule : public FollowerKnives, public testing::WithParamInterface<Schedule> {};

TEST_P(FollowerSchedule, KnivesStandOnlyInFollowerLevels) {
  const Schedule& schedule = GetParam();
  Launch({.cohort = "followers"});
  Shared<core::RemoteConfiguration>().S7Config.IsMiniGameBugFixEnabled = schedule.bugFix;
  Shared<core::RemoteConfiguration>().S6Config.IsWordQuestWithFixEnabled = schedule.arbiter;
  // The flags were changed after the launch, so the play scene is loaded again under them. The
  // short wait keeps "until menu" from being met by the menu that was already up.
  core::RestartScriptableObject::LoadPlayScene();
  Do("wait 0.1; until menu");
  std::set<int> carried;
  for (int level = 0; level < 20; ++level) {
    // Every pass begins at the menu of its own level and ends by winning it; a pass that slipped
    // would record knives under the wrong number.
    ASSERT_EQ(State("level"), level);
    if (Manager().IsActive()) {
      EXPECT_GE(Manager().KnifeCountInLevel(), 1) << level;
      carried.insert(level);
    } else {
      EXPECT_EQ(Manager().KnifeCountInLevel(), 0) << level;
    }
    // A lost follower level comes again.
    if (level == kFirstFollowerLevel) {
      Do("wait 2; die; wait 1.2");
      // A death may bring up an offer that has to be refused before the level can come again.
      if (Phase() == "dead" && SeesButton("NoThanks")) Do("click NoThanks; wait 0.1");
      Do("play 0");
      ASSERT_EQ(State("level"), level);
      EXPECT_TRUE(Manager().IsActive());
    }
    Do("play 1");
  }
  // Whole sets are compared, so a missing follower level fails as well as an extra one.
  EXPECT_EQ(carried, schedule.levels);
}

INSTANTIATE_TEST_SUITE_P(Rules, FollowerSchedule,
                         testing::Values(Schedule{false, false, {1, 7, 11, 15, 19}},
                                         Schedule{true, false, {1, 5, 9, 13, 17}},
                                         Schedule{false, true, {1, 7, 11, 15, 19}}),
                         [](const auto& info) {
                           // Test names must be unique and free of punctuation; these come out as
                           // Plain, BugFix and PlainWithArbiter.
                           return std::string(info.param.bugFix ? "BugFix" : "Plain") +
                                  (info.param.arbiter ? "WithArbiter" : "");
                         });

}  // namespace
}  // namespace dorvent::test
