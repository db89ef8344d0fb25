/*
 * Checks the designed chunks themselves: that the level settings list them, that pickups and
 * targets are not blocked, and that a tapping knife gets through. Each chunk is laid on its own
 * between two plain tracks over deadly ground. It lies between kStart and end in the world, while
 * its data counts from its own beginning, so the helpers convert between the two. The checks query
 * physics at places in the chunk, or tap until the knife is past the end or the game is over.
 */
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/tags.h"
#include "platform/paths.h"

namespace dorvent::test {
namespace {

using gameplay::Chunk;
using gameplay::ChunkRef;
namespace tags = gameplay::tags;

// Turns the asset files of each folder into references such as "base/orchard", the form in which
// the level settings name them.
std::vector<ChunkRef> ChunksIn(std::initializer_list<std::string> folders) {
  std::vector<ChunkRef> chunks;
  for (const std::string& folder : folders) {
    for (const std::string& name : platform::ListAssets("chunks/" + folder, ".json")) {
      chunks.push_back(folder + "/" + name);
    }
  }
  return chunks;
}

/// The knife on a plain track, with one chunk ahead of it and the killing ground beneath.
class ChunkDesign : public KnifeCourse {
 protected:
  static constexpr float kStart = 8;

  // A chunk 30 long reaches from 8 to end = 38. The fixture's floor has its top at y = 0 and would
  // catch a knife that falls into a gap, so it is switched off, and the two tracks leave the
  // chunk's stretch open.
  void Lay(const ChunkRef& reference) {
    Begin();
    const float length = gameplay::LoadChunk(reference).length;
    end = kStart + length;
    floor->SetActive(false);
    Block(tags::kSafeSpot, {-20, -gameplay::kGroundDepth}, {kStart, 0});
    Block(tags::kSafeSpot, {end, -gameplay::kGroundDepth}, {end + 100, 0});
    Block(tags::kGroundDeath, {-100, -20}, {200, -gameplay::kGroundDepth});
    chunk = Instantiate(gameplay::ChunkTemplate(reference, {}), {kForward * kStart});
  }

  /// Whether something with that tag is within `reach` of a place in the chunk.
  bool Finds(std::string_view tag, Vec3 place, Vec3 reach) {
    const auto found = Shared<Physics>().OverlapBox({place + kForward * kStart}, reach);
    return std::ranges::any_of(found, [&](const auto& hit) { return hit->object().HasTag(tag); });
  }

  bool IsOutOrDead() const { return position().z > end || Values().gameOver.Value; }

  void TapAndWait(float seconds) {
    TapKnife();
    RunSeconds(seconds);
  }

  Handle<Object> chunk;
  float end = 0;
};

TEST_F(ChunkDesign, PoolsListEveryChunkOnce) {
  const auto& pools = gameplay::LoadLevelSettings().newLevelSettings;
  EXPECT_THAT(pools.defaultLevelChunksRef, testing::UnorderedElementsAreArray(ChunksIn({"base"})));
  EXPECT_THAT(pools.newLevelChunksAbTestRef,
              testing::UnorderedElementsAreArray(ChunksIn({"extra"})));
}

TEST_F(ChunkDesign, LongEachBeginsSafelyAndKeepsItsTargetsAndPickupsClear) {
  constexpr float kOneJump = 6;
  constexpr Vec3 kPickupReach(1);
  for (const ChunkRef& reference : ChunksIn({"base", "extra"})) {
    SCOPED_TRACE(reference);
    Lay(reference);
    const gameplay::Chunk& data = gameplay::LoadChunk(reference);
    const std::vector<Vec3>& pickups = data.pickups;
    EXPECT_GE(pickups.size(), 2u);
    std::vector<Vec3> clear = pickups;
    clear.insert(clear.end(), data.knives.begin(), data.knives.end());
    for (const Vec3& knives : data.knives) {
      for (const Vec3& pickup : pickups) {
        EXPECT_GT(glm::distance(knives, pickup), 2 * kPickupReach.x)
            << "spare knives at " << knives.z;
      }
    }
    for (const auto& target : chunk->GetComponentsInChildren<gameplay::KnifeTarget>()) {
      const Bounds bounds = target->object().GetComponent<Collider>()->bounds();
      const Vec3 middle = bounds.center() - kForward * kStart;
      // Reaching 0.4 of the size to each side leaves out the outer tenth, so a target may touch
      // the track it stands on.
      EXPECT_FALSE(Finds(tags::kSafeSpot, middle, bounds.size() * 0.4f))
          << target->object().name() << " is sunk in the track at " << middle.z;
    }

    // For long enough that whatever moves has been everywhere.
    for (int glance = 0; glance < 40 && !HasFailure(); ++glance) {
      RunSeconds(0.2);
      // The search goes 6 units either way from the chunk's beginning, so no obstacle, not even a
      // moving one, may come within the first jump.
      EXPECT_FALSE(Finds(tags::kObstacle, {}, {1, 50, kOneJump}));
      for (const Vec3& pickup : clear) {
        for (const std::string_view tag : {tags::kObstacle, tags::kSafeSpot, tags::kKnifeTarget}) {
          EXPECT_FALSE(Finds(tag, pickup, kPickupReach)) << tag << " at the pickup " << pickup.z;
        }
      }
    }
  }
}

class ChunkEscape : public ChunkDesign, public testing::WithParamInterface<ChunkRef> {};

/// Aimless tapping leaves the knife in floors, walls and roofs, and among half-cut stacks. From
/// there, nothing cleverer than a steady rhythm may be needed.
TEST_P(ChunkEscape, LongTapsGetTheKnifeOutOrKillItWhereverItRests) {
  constexpr int kTrials = 40;
  constexpr int kTapsOfARhythm = 25;
  Random random(1);
  for (int trial = 0; trial < kTrials; ++trial) {
    Lay(GetParam());
    // With end at 38 the aim is 4 in the first trial, 20 in the twenty-first and 35.2 in the last,
    // which spreads the resting places over the chunk.
    const float letGoAt = Lerp(kStart - 4, end - 2, static_cast<float>(trial) / kTrials);
    const float slowest = random.Range(0.5f, 1.6f);
    for (int tap = 0; tap < 40 && position().z < letGoAt && !IsOutOrDead(); ++tap) {
      TapAndWait(random.Range(0.25f, slowest));
    }
    // The result is not needed: a knife that has not stuck in time goes on to the rhythms as well.
    RunUntilStuck();

    const Vec3 rest = position();
    // Each rhythm goes on from where the last one left the knife, so up to 75 taps are tried and
    // one rhythm that works is enough.
    for (const float rhythm : {0.4f, 0.9f, 0.2f}) {
      for (int tap = 0; tap < kTapsOfARhythm && !IsOutOrDead(); ++tap) {
        TapAndWait(rhythm);
      }
    }
    EXPECT_TRUE(IsOutOrDead()) << fmt::format("from [{:.1f}, {:.1f}], held at [{:.1f}, {:.1f}]",
                                              rest.z - kStart, rest.y, position().z - kStart,
                                              position().y);
  }
}

// GoogleTest makes the parameters before a test runs, so listing the chunks has to work without
// the fixture.
INSTANTIATE_TEST_SUITE_P(, ChunkEscape,
                         testing::ValuesIn(ChunksIn({"base", "extra", "coin", "piggy"})),
                         [](const auto& chunk) {
                           // Test names may not hold a slash, so "base/orchard" becomes
                           // "base_orchard".
                           std::string name = chunk.param;
                           std::ranges::replace(name, '/', '_');
                           return name;
                         });

}  // namespace
}  // namespace dorvent::test
