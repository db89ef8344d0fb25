/*
 * Builds collectible spots in a chunk and checks how the controller hands them out and how they
 * behave when touched. A seed and an offset choose the spot; whoever asks last gets it with its
 * listeners cleared, unless it is showing a pickup. The touch cases place a kinematic visitor on a
 * spot and let physics deliver the trigger to the listener.
 */
#include <set>

#include "core/collectibles/build_collectibles.h"
#include "core/config/remote_configuration.h"
#include "core/random/seeded_random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class CollectiblesTest : public test::EngineTest {
 protected:
  void BuildSpots(int count) {
    Assemble([&] {
      for (int i = 0; i < count; ++i) {
        AddCollectibleSpot(chunk, {0, 0, 10.0f * static_cast<float>(i)});
      }
    });
  }

  void Touch(const CollectibleView& spot, int objectLayer) {
    Object& visitor = NewObject("Visitor").SetLayer(objectLayer);
    visitor.SetPosition(spot.object().position());
    visitor.Add<RigidBody>().SetKinematic();
    visitor.Add<BoxCollider>();
    // Physics needs a few frames to report the contact. The visitor is then removed, so that the
    // next touch starts from nothing.
    RunFrames(3);
    visitor.DestroyNow();
  }

  // Declared before the chunk, so the controller exists before any spot is built.
  CollectibleController& controller = BuildCollectibleController();
  Object& chunk = NewObject("Chunk");
};

TEST_F(CollectiblesTest, EveryoneGetsTheSeedsFirstSpotAndTheLastToAskOwnsIt) {
  // With no spots built there is nothing to give, and the handle comes back empty.
  EXPECT_FALSE(controller.GetRandomCollectible(12, 0));
  BuildSpots(5);
  const auto spot = controller.GetRandomCollectible(12, 0);
  EXPECT_EQ(spot, controller.Collectibles()[SeededRandom(12).Next(5)]);
  spot->TriggerEnter.Add([] {});
  // No sharing feature is on, so the offset of 3 is ignored and the same spot comes back. Asking
  // again also drops the listener added above.
  EXPECT_EQ(controller.GetRandomCollectible(12, 3), spot);
  EXPECT_TRUE(spot->TriggerEnter.empty());
}

TEST_F(CollectiblesTest, WithSharingFeaturesOnOffsetsSpreadOverEverySpot) {
  // With this feature on, the offset counts: 0 to 4 reach all five spots.
  Shared<RemoteConfiguration>().S2Config.IsChestRoomEnabled = true;
  BuildSpots(5);
  std::set<CollectibleView*> spots;
  for (int offset = 0; offset < 5; ++offset) {
    spots.insert(controller.GetRandomCollectible(12, offset).get());
  }
  EXPECT_EQ(spots.size(), 5u);
  // An offset beyond the number of spots still lands on one of them, and a negative one counts as
  // 0.
  EXPECT_TRUE(spots.contains(controller.GetRandomCollectible(12, 9).get()));
  EXPECT_EQ(controller.GetRandomCollectible(12, -1), controller.GetRandomCollectible(12, 0));
}

TEST_F(CollectiblesTest, ASpotThatShowsAPickupIsNoSpotAndKeepsItsListener) {
  Shared<RemoteConfiguration>().S2Config.IsChestRoomEnabled = true;
  BuildSpots(2);
  const auto taken = controller.GetRandomCollectible(12, 0);
  taken->SetEnabled(true);
  taken->TriggerEnter.Add([] {});
  // The third draw comes round to the first spot again, once both have come up.
  const auto other = controller.GetRandomCollectible(12, 1);
  ASSERT_TRUE(other);
  EXPECT_NE(other, taken);
  // The draw for offset 0 falls on the spot in use. The caller gets nothing, neither that spot nor
  // another in its place.
  EXPECT_FALSE(controller.GetRandomCollectible(12, 0));
  EXPECT_FALSE(taken->TriggerEnter.empty());
  // Collected, it is free again.
  taken->SetCollected();
  EXPECT_EQ(controller.GetRandomCollectible(12, 0), taken);
}

TEST_F(CollectiblesTest, ASpotIsHiddenUntilShownAndOnlyTheKnifeCollectsIt) {
  BuildSpots(1);
  CollectibleView& spot = *controller.GetRandomCollectible(1, 0);
  int collected = 0;
  spot.TriggerEnter.Add([&](CollectibleView& view, Collider& other) {
    // A touch that does not count as a pickup adds 100, so a total of 1 means exactly one contact
    // was reported and it was the knife's.
    collected += controller.collectibleHandler->IsPickupCollectedWithCollision(other) ? 1 : 100;
    view.SetCollected();
  });
  // Switching the chunk off and on enables its children again, and the spot must stay hidden
  // through that.
  chunk.SetActive(false).SetActive(true);
  Touch(spot, layer::kKnife);
  EXPECT_EQ(collected, 0);

  spot.SetEnabled(true);
  Touch(spot, layer::kDefault);
  // The handle counts as the knife, while the default layer before it has no effect.
  Touch(spot, layer::kKnifeHandle);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(spot.object().active());
  EXPECT_GT(spot.collectParticles->particleCount(), 0);
  EXPECT_EQ(controller.activeCollectibleCount, 1);
}

TEST_F(CollectiblesTest, ASpotCanShowEveryLookAndShowsOneAtATime) {
  BuildSpots(1);
  CollectibleView& spot = *controller.Collectibles().front();
  for (int type = 0; type < kCollectibleTypeCount; ++type) {
    spot.SetGraphic(static_cast<CollectibleTypes>(type));
  }
  // Gift is asked for a second time here; the count below shows that its model is reused and not
  // built again.
  spot.SetGraphic(CollectibleTypes::Gift);

  ASSERT_EQ(std::ssize(spot.graphics), kCollectibleTypeCount);
  for (const GraphicModel& graphic : spot.graphics) {
    EXPECT_EQ(graphic.gameObject->activeSelf(), graphic.type == CollectibleTypes::Gift);
  }
}

}  // namespace
}  // namespace dorvent::core
