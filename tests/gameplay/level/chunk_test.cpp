/*
 * Builds small chunks from JSON text and measures what then stands in the scene: the drawn boxes
 * of targets, the path of a sliding obstacle, or the error that a mistake in the text raises. Read
 * wraps the fields into a whole chunk and parses it, Build puts the result into the scene, and
 * TargetBoxes measures it. Places in the text are pairs of z and y.
 */
#include "engine/physics/collider.h"
#include "engine/render/visual.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/tags.h"
#include "support/engine_test.h"

namespace dorvent::gameplay {
namespace {

class Chunks : public test::EngineTest {
 protected:
  static Chunk Read(std::string_view fields) {
    return ReadChunk(Json::Parse(fmt::format(R"({{"length": 20, {}}})", fields), "test.json"));
  }

  static Object& Build(std::string_view fields) {
    return Instantiate({"Chunk", [&](Object& root) { BuildChunk(root, Read(fields), {}); }});
  }

  static std::vector<Bounds> TargetBoxes(const Object& chunk) {
    std::vector<Bounds> boxes;
    for (const auto& target : chunk.GetComponentsInChildren<KnifeTarget>()) {
      boxes.push_back(VisualBounds(target->object()));
    }
    return boxes;
  }
};

TEST_F(Chunks, TargetsStandOnTheirPlaceAndOnEachOther) {
  const Object& chunk = Build(R"("targets": [{"kind": ["book", "block"], "at": [5, 2], "stack": 5,
                                              "turn": [90, 0, 0], "scale": 1.5}])");
  float top = 2;
  for (const Bounds& box : TargetBoxes(chunk)) {
    // Each box has to begin where the last one ended, from y = 2 on, which also needs the targets
    // to come in order from the bottom up.
    EXPECT_NEAR(box.min.y, top, 0.001f);
    EXPECT_NEAR(box.center().z, 5, 0.001f);
    top = box.max.y;
  }
  // Without a single target top would still be 2, so this also shows that the stack was built.
  EXPECT_GT(top, 7);
  EXPECT_TRUE(StandsInStack(chunk.GetComponentInChildren<KnifeTarget>()->object()));
}

TEST_F(Chunks, APyramidIsSymmetricAndNothingInItOverlaps) {
  const auto boxes = TargetBoxes(
      Build(R"("targets": [{"kind": "block", "at": [0, 0], "pyramid": 4, "across": 3}])"));
  // Rows of 4, 3, 2 and 1 make 10, and three such layers across make 30.
  ASSERT_EQ(boxes.size(), 30u);
  Bounds all;
  Vec3 sum;
  for (const Bounds& box : boxes) {
    all.Include(box);
    sum += box.center();
    const auto overlaps = [&box](const Bounds& other) {
      const Vec3 shared = glm::min(box.max, other.max) - glm::max(box.min, other.min);
      return std::min({shared.x, shared.y, shared.z}) > 0.001f;
    };
    // The one hit is the box itself. Faces that merely touch share no more than 0.001 along one
    // axis and do not count.
    EXPECT_EQ(std::ranges::count_if(boxes, overlaps), 1);
  }
  EXPECT_NEAR(sum.x, 0, 0.01f);
  EXPECT_NEAR(sum.z / 30, all.center().z, 0.01f);
}

TEST_F(Chunks, ASlidingObstacleTakesItsDeadlyPartAlongAndStaysUpright) {
  Build(R"("obstacles": [{"model": "spikes", "at": [5, 4], "slide": {"by": [0, 3], "speed": 6}}])");
  const Object& deadly = *FindWithTag(tags::kObstacle);
  ASSERT_TRUE(deadly.GetComponent<Collider>());
  const Vec3 start = deadly.position();
  Bounds path;
  for (int frame = 0; frame < 130; ++frame) {
    RunFrames();
    path.Include(deadly.position() - start);
  }
  // The slide swings to both sides of its place, so the frames above have to be enough for it to
  // reach both ends.
  EXPECT_NEAR(path.min.y, -3, 0.15f);
  EXPECT_NEAR(path.max.y, 3, 0.15f);
  EXPECT_NEAR(path.size().x + path.size().z, 0, 0.001f);
  EXPECT_NEAR(deadly.up().y, 1, 0.001f);
}

TEST_F(Chunks, AMistakeNamesItsField) {
  for (const auto& [fields, field] : std::vector<std::pair<std::string, std::string>>{
           {R"("targets": [{"kind": "appel", "at": [0, 0]}])", "kind"},
           {R"("targets": [{"kind": "apple", "at": [0]}])", "at"},
           {R"("targets": [{"kind": "apple", "at": [0, 0], "row": 0}])", "row"},
           {R"("targets": [{"kind": "apple", "at": [0, 0], "colors": "plaid"}])", "colors"},
           {R"("track": [{"from": 5, "to": 2}])", "track"},
           {R"("tragets": [])", "tragets"}}) {
    // An unknown key is a mistake too: the misspelt "tragets" must be rejected by name and not
    // passed over.
    EXPECT_THAT([&] { Read(fields); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(field)));
  }
}

}  // namespace
}  // namespace dorvent::gameplay
