/*
 * Checks when the controller offers a shield, when it carries an unbroken one into another level,
 * and how a bought one is spent on a death. The decision rests on stored values and the remote
 * configuration, so a test sets both and then calls Start, which adds the controller and runs the
 * frames in which it decides. Claims and revives then drive that controller, and the outcome is
 * read from its state, the stored values and the cloned objects.
 */
#include "bonus/flying_shield/flying_shield_controller.h"

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class ShieldTest : public test::EngineTest {
 protected:
  ShieldTest() {
    config().S3Config.IsFlyingShieldEnabled = true;
    Values().shieldAvailable.SetMyValue(false);
    Values().shieldForceShow.SetMyValue(false);
    Values().lastShieldLevel.SetMyValue(0);
  }

  static core::RemoteConfiguration& config() { return Shared<core::RemoteConfiguration>(); }

  /// A controller that has decided about the level, with a shield and a revive block to put up.
  FlyingShieldController& Start(int level) {
    Values().playerLevel.SetMyValue(level);
    Object& knife = NewObject("Knife").SetPosition({0, 2, 5});
    auto& controller = NewObject("Shield").Add<FlyingShieldController>();
    controller.playerHolder = knife;
    controller.shieldModel = {"Shield", [](Object& root) { root.AddChild("Bubble"); }};
    controller.startBlockReviver = {"Block", [](Object&) {}};
    RunFrames(2);
    return controller;
  }
};

// The defaults stand for a player without a shield, an interval of 3 and a first level of 1, so a
// case names just what differs from that.
struct Decision {
  const char* name;
  int level;
  int lastShieldLevel = 0;
  bool forceShow = false;
  bool available = false;
  bool multiLevel = true;
  int interval = 3;
  int initialLevel = 1;
  bool offer = false;
  bool carried = false;
};

TEST_F(ShieldTest, OffersAfterTheIntervalOrWhenForcedAndCarriesAnUnbrokenShield) {
  // An offer needs more than the interval between the level and the last shield level: with 3,
  // level 7 after 4 is too soon and level 8 is due. An interval of 0 counts as 1, so level 5 after
  // 4 still gets none. Forcing skips the interval but not the initial level.
  const Decision cases[] = {
      {.name = "too soon for a first offer", .level = 3},
      {.name = "first offer", .level = 4, .offer = true},
      {.name = "within the interval of a bought one", .level = 7, .lastShieldLevel = 4},
      {.name = "after that interval", .level = 8, .lastShieldLevel = 4, .offer = true},
      {.name = "forced", .level = 5, .lastShieldLevel = 4, .forceShow = true, .offer = true},
      {.name = "forced, before its first level", .level = 4, .forceShow = true, .initialLevel = 6},
      {.name = "an interval of 0 counts as 1", .level = 5, .lastShieldLevel = 4, .interval = 0},
      {.name = "carried", .level = 5, .lastShieldLevel = 4, .available = true, .carried = true},
      {.name = "not carried without the multi-level setting",
       .level = 8,
       .lastShieldLevel = 4,
       .available = true,
       .multiLevel = false,
       .offer = true},
  };
  for (const Decision& c : cases) {
    SCOPED_TRACE(c.name);
    Values().lastShieldLevel.SetMyValue(c.lastShieldLevel);
    Values().shieldForceShow.SetMyValue(c.forceShow);
    Values().shieldAvailable.SetMyValue(c.available);
    config().FlyingShieldConfig.multiLevelShield = c.multiLevel;
    config().FlyingShieldConfig.levelInterval = c.interval;
    config().FlyingShieldConfig.initialLevel = c.initialLevel;
    FlyingShieldController& controller = Start(c.level);
    EXPECT_EQ(controller.IsOfferActive(), c.offer);
    EXPECT_EQ(controller.IsShieldActive(), c.carried);
    // Carrying a shield records the current level as its last one, so the interval is counted anew
    // from there; an offer alone records nothing.
    EXPECT_EQ(Values().lastShieldLevel.Value, c.carried ? c.level : c.lastShieldLevel);
    controller.object().Destroy();
  }
}

TEST_F(ShieldTest, OffNoOfferEvenWhenDue) {
  config().S3Config.IsFlyingShieldEnabled = false;
  EXPECT_FALSE(Start(10).IsOfferActive());
}

TEST_F(ShieldTest, ABoughtShieldTakesOneDeathOfEitherKindAndIsThenGone) {
  for (const bool extraLife : {true, false}) {
    SCOPED_TRACE(extraLife ? "extra life" : "game failed");
    FlyingShieldController& controller = Start(4);
    int revived = 0;
    // The listener breaks the shield while the revive is still running, so the controller has to
    // bear that call from within its own event and still report the death as taken.
    controller.reviveActions.Add([&] {
      ++revived;
      controller.BreakShield();
    });
    controller.ClaimReward(false);
    EXPECT_FALSE(controller.IsShieldActive()) << "a failed video grants nothing";
    EXPECT_FALSE(Values().shieldAvailable.Value);

    controller.ClaimReward(true);
    EXPECT_TRUE(Values().shieldAvailable.Value);
    EXPECT_EQ(Values().lastShieldLevel.Value, 4);
    RunSeconds(1);
    // The block is made ahead of time and waits inactive until the revive, so a search of active
    // objects alone would miss it.
    const auto block = FindObject("Block(Clone)", Inactive::Include);
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->active());
    EXPECT_EQ(block->position(), Vec3(0, 2, 5) + controller.startBlockPositionOffset);

    const auto die = [&] {
      return extraLife ? controller.ReviveExtraLife() : controller.ReviveGameFailed();
    };
    EXPECT_TRUE(die());
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(block->active()) << "the revived knife lands on the block";
    EXPECT_FALSE(controller.IsShieldActive());
    EXPECT_FALSE(Values().shieldAvailable.Value);
    EXPECT_FALSE(die()) << "the next death is the level's";
    EXPECT_EQ(revived, 1);

    controller.object().Destroy();
    // The block outlives its controller and is found by name, so one left over could be taken for
    // the next pass's block.
    block->Destroy();
    RunFrames(1);
  }
}

TEST_F(ShieldTest, TheShieldFollowsTheKnifeOnceOn) {
  FlyingShieldController& controller = Start(4);
  controller.ClaimReward(true);
  RunSeconds(1);
  const auto shield = FindObject("Shield(Clone)");
  ASSERT_TRUE(shield);
  // Without a parent the shield does not move along with the knife by itself; its position has to
  // be set again after the knife moves.
  EXPECT_EQ(shield->parent(), nullptr);
  controller.playerHolder->SetPosition({1, 3, 40});
  RunFrames(1);
  EXPECT_EQ(shield->position(), Vec3(1, 3, 40));
  EXPECT_EQ(shield->localScale(), Vec3(1));
}

}  // namespace
}  // namespace dorvent::bonus
