/*
 * Checks the ends of a level: the tower of blocks, the horizontal strip, the spin wheel and a
 * throwing end built for one case. Place() sets the score to 100 and records the reward at each
 * success, so a recorded win is 100 times the multiplier that was hit. Configuration and the
 * values that choose an end are set before Place(), because the finish is built from them. Knives
 * are then dropped or tapped into it, or a slab is hit directly.
 */
#include <cmath>
#include <set>

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/horizontal_slab_manager.h"
#include "gameplay/finish/slab_handler.h"
#include "gameplay/finish/slab_manager.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/finish/tower_shot.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/tags.h"
#include "services/bonus_services.h"

namespace dorvent::gameplay {
namespace {

using testing::ElementsAre;

// Adds a finish to the knife's course and keeps a record of the wins.
class Finish : public test::KnifeCourse {
 protected:
  /// Its end stands at z = 16.
  Object& Place() {
    Values().inGameScore.Value = 100;
    // Every call adds another listener, so where wins are checked there may be only one Place()
    // after each Begin().
    Events().OnGameSuccess.OnRaiseEmpty.Add([this] { wins.push_back(Values().extraScore.Value); });
    return Instantiate(FinishTemplate());
  }

  // Returns the first slab marked as hit, or null while there is none, so callers check the result
  // before they use it.
  static Handle<SlabHandler> HitSlab() {
    for (const auto& slab : FindAll<SlabHandler>()) {
      if (slab->hit) return slab;
    }
    return nullptr;
  }

  static std::string LabelOf(const Object& object) {
    return object.GetComponentInChildren<ui::Text>()->text();
  }

  /// The reward as it stood at each success.
  std::vector<int> wins;
};

TEST_F(Finish, TheTowerIsStackedWithoutGapsAndTakesTheEconomyTableBySize) {
  Shared<core::RemoteConfiguration>().EconomyConfig = {.NewEconomy = true,
                                                       .EndMulitpliers = {70, 60, 50}};
  Place();
  float top = 0;
  // Relies on myChildren running from the bottom up: each block must start where the one before
  // ended, the first at y = 0.
  for (const Handle<Object>& block : Require<SlabManager>().myChildren) {
    const Bounds bounds = block->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(bounds.min.y, top, 0.01f);
    top = bounds.max.y;
  }
  std::vector<std::string> labels;
  for (const auto& block : FindAll<EndBlock>()) {
    labels.push_back(LabelOf(block->object()));
    EXPECT_EQ(labels.back(), fmt::format("x{}", block->_slabHandler->myScore));
  }
  // The three table entries replace the first three multipliers, and the blocks beyond the table
  // keep their own.
  EXPECT_THAT(labels, ElementsAre("x70", "x60", "x50", "x5", "x8", "x15"));
}

TEST_F(Finish, TheLevelIsWonOnceAfterTheScoreIsMultipliedOnce) {
  Place();
  SlabHandler& slab = *FindAll<EndBlock>()[1]->_slabHandler;
  slab.SlabHit();
  slab.SlabHit();
  // This block multiplies by 3, so 100 becomes 300. If the second hit counted, there would be a
  // second win or a score of 900.
  EXPECT_THAT(wins, ElementsAre(300));
  EXPECT_EQ(Values().inGameScore.Value, 300);
}

TEST_F(Finish, NoEndCanBeFlownOver) {
  for (const bool strip : {false, true}) {
    Begin();
    // Begin() does not clear this list, so the win of the first end would be counted for the
    // second.
    wins.clear();
    Shared<core::RemoteConfiguration>().RemoteSettings.useHorizontalBonusEnd = strip;
    Place();
    DropFrom({5, 500});
    // Up to 40 taps 0.4 seconds apart keep the knife in the air for at most 16 seconds; it has to
    // be caught by then, and with a multiplier of 1.
    for (int tap = 0; tap < 40 && wins.empty(); ++tap) {
      TapKnife();
      RunSeconds(0.4);
    }
    EXPECT_THAT(wins, ElementsAre(100)) << strip;
  }
}

TEST_F(Finish, OnlyTheTowerOfTheKnifesOwnCourseTakesThePicture) {
  Place();
  // The coin level's finish, far under the course along the same line.
  Instantiate(FinishTemplate(), Placement{.position = {0, -1000, 0}});
  const auto shots = FindAll<TowerShot>();
  ASSERT_EQ(shots.size(), 2u);
  const auto shotOf = [&shots](float y) {
    for (const auto& shot : shots) {
      if (std::abs(shot->object().position().y - y) < 1) return shot->shot->enabled();
    }
    // Without this a missing tower would return false and pass for one whose shot is switched off.
    ADD_FAILURE() << "no tower at " << y;
    return false;
  };
  EXPECT_FALSE(shotOf(0));
  // Two units short of the finish's end at z = 16 and at the height of the upper tower, a thousand
  // units above the other.
  DropFrom({14, 1});
  RunFrames(2);
  EXPECT_TRUE(shotOf(0));
  EXPECT_FALSE(shotOf(-1000));
}

TEST_F(Finish, AStripRationsItsBestSlabsAndIsLongEnough) {
  HorizontalBonusEndSettingsModel settings{
      .slabModels = {{2}, {3}, {4}, {10}, {50}}, .minMaxSlabLength = {3, 5}, .totalLength = 48};
  std::set<int> fifties;
  for (int draw = 0; draw < 200; ++draw) {
    std::map<int, int> counts;
    float length = 0;
    // No slab multiplies by 0, so the first one never counts as a repeat.
    int before = 0;
    for (const SlabWrapper& slab : PlanStrip(settings)) {
      ++counts[slab.model.multiplier];
      // Counted with the current slab included, so neighbours are compared only while the strip is
      // shorter than 15; further on, repeats are allowed.
      length += slab.scale;
      if (length < 15)
        EXPECT_NE(slab.model.multiplier, std::exchange(before, slab.model.multiplier));
    }
    // The map lookup adds a 0 when no such slab was drawn, so strips without one are recorded too.
    fifties.insert(counts[50]);
    EXPECT_THAT(counts[10], testing::AnyOf(1, 2, 3));
    // Slabs are added until 48 is reached, and the last may pass it by its own length of up to 5:
    // from 47.9 it could end at 52.9. The lower bound leaves room for rounding.
    EXPECT_THAT(length, testing::AllOf(testing::Ge(47.99f), testing::Lt(53)));
  }
  // Over the 200 strips both outcomes must turn up, and never two such slabs in one strip.
  EXPECT_THAT(fifties, ElementsAre(0, 1));

  settings.slabModels = {{10}};
  // Three slabs of at most 5 make 15, far short of 48. Planning has to stop there and not go on
  // looking for a slab it may use.
  EXPECT_LE(PlanStrip(settings).size(), 3u) << "it ends with nothing to fill up with";
}

TEST_F(Finish, ALandingOnTheStripPaysWhatItsSlabSays) {
  // With the floor gone, only the strip can catch the knife.
  floor->DestroyNow();
  Shared<core::RemoteConfiguration>().RemoteSettings.useHorizontalBonusEnd = true;
  Place();
  const SlabView& slab = *FindAll<SlabView>()[3];
  DropFrom({slab.label->position().z, 5});
  ASSERT_TRUE(RunUntilStuck());
  ASSERT_EQ(wins.size(), 1u);
  // The score was 100, so a win of 400 must have come from a slab labelled "4x".
  EXPECT_EQ(fmt::format("{}x", wins[0] / 100), slab.text->text());
}

TEST_F(Finish, TheWheelWaitsForItsCameraThenTakesTheThrownKnifeAlong) {
  Values().useSpinWheelEnd.Value = true;
  NewObject("Camera").Add<Camera>();
  Place();
  auto& control = Require<SpinWheelEndgameKnifeControll>();
  DropFrom({12, 300}, {6, 0});
  // At 6 units a second the knife covers about 4.2 in this time, from z = 12 to just past the end
  // at 16. The tap that follows therefore comes before the wheel is ready and must not throw.
  RunSeconds(0.7);
  TapKnife();
  RunSeconds(1.5);
  ASSERT_TRUE(control.readyToThrow()) << "the early tap was not received";

  TapKnife();
  RunSeconds(1);
  ASSERT_TRUE(HitSlab());
  EXPECT_THAT(wins, ElementsAre(100 * HitSlab()->myScore));
  // Taken in the wheel's own space: a knife that turns with the wheel keeps the same local point
  // while its world position changes.
  const Vec3 stuckAt = control.wheel->WorldToLocal(position());
  RunSeconds(2);
  EXPECT_NEAR(glm::distance(control.wheel->WorldToLocal(position()), stuckAt), 0, 0.01f);

  control.OnExtraThrowPlayed();
  RunFrames(2);
  EXPECT_TRUE(control.readyToThrow());
  EXPECT_EQ(position(), control.knifeHoldPoint->position());
  EXPECT_TRUE(control.wheel->FindChild("chef"));
  EXPECT_EQ(knife.weaponHolder->child(0).name(), "reinstantiatedknife");
}

TEST_F(Finish, AThrownKnifeCutsWhatLiesOnItsWayInOrderAndStopsWhereItSticks) {
  // Writes down the calls in order. With no knives left, a throw that sticks must ask for an extra
  // one and not for the next knife.
  struct Throwing final : Component, services::KnifeThrowService {
    int KnivesInLevel() override { return 0; }
    int KnivesLeft() const override { return 0; }
    void AddKnife() override {}
    void PrepareNextKnife() override { calls.push_back("next"); }
    void ShowExtraThrow() override { calls.push_back("extra"); }
    void HandlerDeactivated() override { calls.push_back("rope"); }
    void AcceptedExtraThrow() override {}
    std::vector<std::string> calls;
  };
  const auto& throwing = NewObject("Throwing").Add<Throwing>();
  NewObject("Camera").Add<Camera>();
  // A rope just in front of a board, both a little too thin to be met between two frames.
  const EndBuilder end = [](Object& finish) -> Object* {
    return AddThrowingEnd(
               finish,
               [](Object& at) -> Object& {
                 Object& wheel = at.AddChild("Wheel").SetLocalPosition(kThrowingHub);
                 Object& board = wheel.AddChild("Board").SetTag(tags::kKnivesThrowTarget);
                 // Half a unit deep and shifted by a quarter, so the near face lies exactly at the
                 // wheel's z. A knife that stuck in it has a smaller z than the wheel.
                 board.Add<BoxCollider>(Vec3(12, 12, 0.5f), kForward * 0.25f);
                 // Hangs at the height the knife is thrown from and reaches from 0.15 to 0.05 in
                 // front of the board, so the throw meets the rope first.
                 Object& rope =
                     wheel.AddChild("Rope")
                         .SetTag(tags::kRope)
                         .SetLocalPosition(Vec3(0, kThrowingHoldPoint.y - kThrowingHub.y, -0.1f));
                 rope.Add<BoxCollider>(Vec3(1, 1, 0.1f));
                 return wheel;
               })
        .object()
        .parent();
  };
  Values().inGameScore.Value = 100;
  Object& finish = Instantiate(FinishTemplate(end));
  auto& control = *finish.GetComponentInChildren<SpinWheelEndgameKnifeControll>();
  // It lands on the floor as it is caught.
  DropFrom({15, 1.5f}, {0, -10});
  for (int frame = 0; frame < 300 && !control.readyToThrow(); ++frame) {
    RunFrames(1);
  }
  ASSERT_TRUE(control.readyToThrow());
  TapKnife();
  RunSeconds(1);
  EXPECT_THAT(throwing.calls, ElementsAre("rope", "extra"));
  const Vec3 stuck = position();
  EXPECT_LT(stuck.z, control.wheel->position().z) << "it flew on through the board";
  RunSeconds(1);
  // Both points are converted with the wheel as it stands now, so this compares where the knife is
  // in the world with where it was a second ago.
  EXPECT_NEAR(
      glm::distance(control.wheel->WorldToLocal(position()), control.wheel->WorldToLocal(stuck)), 0,
      0.01f);
}

TEST_F(Finish, EveryLabelOfTheWheelIsOnASlabThatPaysIt) {
  Values().useSpinWheelEnd.Value = true;
  std::set<int> labelCounts;
  for (int draw = 0; draw < 10; ++draw) {
    Object& finish = Place();
    int labels = 0;
    for (const auto& slab : finish.GetComponentsInChildren<SlabHandler>()) {
      // Slabs without a text have no label to compare.
      if (!slab->object().GetComponentInChildren<ui::Text>()) continue;
      EXPECT_EQ(LabelOf(slab->object()), fmt::format("{}X", slab->myScore));
      ++labels;
    }
    labelCounts.insert(labels);
    // Removed at once, so that the finishes of the ten draws do not stand in one another.
    finish.DestroyNow();
  }
  EXPECT_THAT(labelCounts, ElementsAre(5, 6)) << "without and with the jackpot";
}

}  // namespace
}  // namespace dorvent::gameplay
