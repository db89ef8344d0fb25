/*
 * Checks objects of a course inside the KnifeCourse fixture: a target spawner, a moving belt,
 * colour blips, praise texts and key pickups. Where time matters, a case lets simulated seconds
 * pass and then compares what is left, so the lengths given to RunSeconds are part of the check.
 * Values() holds shared game state, such as the start of the game, the cuts and the keys, so a
 * case sets it before the part under test reads it.
 */
#include "core/events/game_event.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "gameplay/course/blip_manager.h"
#include "gameplay/course/bonus_target_spawner.h"
#include "gameplay/course/feed_back_handler.h"
#include "gameplay/course/key_pickup_handler.h"
#include "gameplay/course/key_ui_holder.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/level/build_chunk.h"

namespace dorvent::gameplay {
namespace {

using CourseObjects = test::KnifeCourse;

TEST_F(CourseObjects, TheSpawnersClockStartsWithTheGame) {
  Values().gameStarted.Value = false;
  std::vector<int> made;
  Assemble([&] {
    auto& spawner = NewObject("Spawner").Add<BonusTargetSpawner>();
    for (const int kind : {1, 2}) {
      spawner.knifeTargets.push_back({"Target", [&made, kind](Object&) { made.push_back(kind); }});
    }
  });
  // Everything ever made lands in one list, so a single target spawned during these 20 seconds
  // would push the count past 8.
  RunSeconds(20);
  Values().gameStarted.Value = true;
  RunSeconds(4.1);
  ASSERT_EQ(made.size(), 8u);
  // Two templates with one left out leave a single kind, so the list is eight times 1 or eight
  // times 2.
  EXPECT_THAT(made, testing::Each(made[0])) << "one template is always left out";
}

TEST_F(CourseObjects, TheBeltCarriesAStuckKnifeAndItsTargetsOffItsEnd) {
  // The floor's top is at y = 0; left in place, it would keep the knife from sinking below -5.
  floor->DestroyNow();
  Instantiate(ChunkTemplate("pieces/bonus_finish", {}));
  const Chunk::Belt& belt = *LoadChunk("pieces/bonus_finish").belt;
  DropFrom({belt.from + 10, 4});
  ASSERT_TRUE(RunUntilStuck());
  RunFrames(2);
  const float z = position().z;
  RunSeconds(1);
  // The belt runs towards smaller z, so one second takes exactly its speed off z.
  EXPECT_NEAR(position().z, z - belt.speed, 0.05f);
  RunSeconds(3);
  EXPECT_LT(position().y, -5);

  RunSeconds(8);
  const int targets = std::ssize(FindAll<KnifeTarget>());
  RunSeconds(10);
  EXPECT_NEAR(std::ssize(FindAll<KnifeTarget>()), targets, 1) << "they do not pile up";
}

TEST_F(CourseObjects, BlipsLeaveOtherObjectsAloneAndEndInTheFirstLook) {
  const auto glow = [](const Object& object) {
    return object.GetComponentInChildren<MeshRenderer>()->materials[0]->emission;
  };
  Object& block = SpawnModel(*course, "course/tower_block");
  const Object& twin = SpawnModel(*course, "course/tower_block");
  const Color first = glow(block);
  auto& blip = block.Add<BlipManager>();
  // Each start comes 0.3 seconds after the one before, while the block still glows. A blip that
  // took that glow for the block's own look would leave it tinted at the end.
  for (const auto start : {&BlipManager::ColorBlippingRepeatedly,
                           &BlipManager::ColorBlippingRepeatedly, &BlipManager::ColorBlipOnce}) {
    (blip.*start)();
    RunSeconds(0.3);
    EXPECT_NE(glow(block), first);
    EXPECT_EQ(glow(twin), first);
  }
  RunSeconds(3);
  EXPECT_EQ(glow(block), first);
}

TEST_F(CourseObjects, LongerRunsEarnWarmerPraise) {
  auto& praise = course->Add<FeedBackHandler>();
  praise.feedBackText = ui::Label(ui::ScreenCanvas("Hud"), "Praise", "");
  praise.animator = course->Add<Animator>(AnimatorController().State("Pop", AnimationClip()));
  praise.fedbackWords = {"ok", "good", "great"};
  praise.minCutMessage = 3;
  praise.maxCutMessage = 12;
  // 0 lies under the minimum and 99 over the maximum, so they must end on the first and the last
  // word and not outside the list.
  for (const auto& [cuts, word] : {std::pair{0, "ok"}, {5, "ok"}, {7, "good"}, {99, "great"}}) {
    Values().currentCUts.Value = cuts;
    praise.DoFeedback();
    EXPECT_EQ(praise.feedBackText->text(), word);
    EXPECT_EQ(Values().currentCUts.Value, 0);
  }
}

TEST_F(CourseObjects, AKeyCountsOnceAndFliesIntoItsSlot) {
  Values().currencyKeys.Value = 1;
  NewObject("Camera").Add<Camera>();
  Handle<KeyUIHolder> bar;
  Assemble([&] {
    const auto screen = ui::ScreenCanvas("Keys");
    bar = screen.Add<KeyUIHolder>();
    const auto drop = ui::Node(screen, "Drop").Hidden();
    bar->dropAnimator =
        drop.Add<Animator>(AnimatorController().State("UiKeyHolderDropAnimation", AnimationClip()));
    for (int slot = 0; slot < 3; ++slot) {
      bar->keysEmpty.push_back(ui::Node(drop, "Empty"));
      bar->keysFilled.push_back(ui::Node(drop, "Filled").Hidden());
    }
  });
  core::GameEvent pickedUp;
  pickedUp.OnRaiseTransform.Add(bar, &KeyUIHolder::KeyPickedUP);
  Object& spot = Block(Object::kUntagged, {18, 3}, {22, 5});
  spot.GetComponent<Collider>()->SetTrigger();
  auto& pickup = spot.Add<KeyPickupHandler>();
  pickup.key = spot.AddChild("Key");
  pickup.keyPickup = course->AddChild("Sparkles").Add<ParticleSystem>();
  pickup.OnKeyPickedUpGlobal = &pickedUp;

  DropFrom({20, 9});
  // The knife falls from 9 through the trigger between 3 and 5. The key already held and this one
  // fill slots 0 and 1, and slot 2 stays empty.
  RunSeconds(3);
  EXPECT_EQ(Values().currencyKeys.Value, 2);
  EXPECT_TRUE(bar->keysFilled[0]->activeSelf() && bar->keysFilled[1]->activeSelf());
  EXPECT_FALSE(bar->keysFilled[2]->activeSelf() || pickup.key->active());
  EXPECT_FALSE(bar->dropAnimator->object().active());
}

}  // namespace
}  // namespace dorvent::gameplay
