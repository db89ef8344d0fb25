/*
 * Checks how a pet catalogue is read, both the shipped one and small ones written here as text.
 * Catalogue() gives a valid text and Replaced() swaps one piece of it, so that a refused text
 * stays close to the good one. The text goes through Json::Parse under the name pets.json and then
 * through PetCatalogue::Read, which either fills the sets, stages and accessories or throws a
 * DataError. A refusal has to name both the source and the field.
 */
#include "pets/catalogue/pet_catalogue.h"

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "support/engine_test.h"

namespace dorvent::pets {
namespace {

using testing::HasSubstr;

/// Two sets of two stages, each with a hat and a collar, and a crown and a bow to wear on them.
std::string Catalogue(const std::string& secondSet = R"([
      {"model": "pets/sprig_0", "levelToUnlock": 3, "levelToUnlockV2": 1, "evolveReward": 200,
       "color": "#6fd68a", "mouth": [0, 0.4, -0.5], "accessories": [
         {"name": "Hat", "at": [0, 0.9, 0]}, {"name": "Collar", "at": [0, 0.3, -0.4]}]},
      {"model": "pets/sprig_1", "levelToUnlock": 4, "levelToUnlockV2": 5, "evolveReward": 300,
       "color": "#5fcf7c", "mouth": [0, 0.8, -0.5], "accessories": [
         {"name": "Hat", "at": [0, 1.2, 0]}, {"name": "Collar", "at": [0, 0.7, -0.4]}]}
    ])") {
  // The levels make one climbing chain over both sets, 1, 2, 3 and 4, while the V2 levels start
  // again at 1 in each set: 1 and 4, then 1 and 5. The cases below look for exact pieces of this
  // text, spacing included, so a change here has to be carried over to them.
  return R"({
  "secondsBetweenHungers": 60,
  "sets": [
    {"name": "mochi", "stages": [
      {"model": "pets/mochi_0", "levelToUnlock": 1, "levelToUnlockV2": 1, "evolveReward": 100,
       "color": "#ff9ec0", "mouth": [0, 0.4, -0.5], "accessories": [
         {"name": "Hat", "at": [0, 0.9, 0]}, {"name": "Collar", "at": [0, 0.3, -0.4]}]},
      {"model": "pets/mochi_1", "levelToUnlock": 2, "levelToUnlockV2": 4, "evolveReward": 150,
       "color": "#ff93b9", "mouth": [0, 0.9, -0.5], "accessories": [
         {"name": "Hat", "at": [0, 1.2, 0]}, {"name": "Collar", "at": [0, 0.7, -0.4]}]}
    ]},
    {"name": "sprig", "stages": )" +
         secondSet + R"(}
  ],
  "accessories": [
    {"name": "accessories.crown", "model": "accessories/crown", "point": "Hat"},
    {"name": "accessories.bow_tie", "model": "accessories/bow_tie", "point": "Collar"}
  ]
})";
}

// Swaps the first occurrence only, so the piece has to be long enough to pick out the intended
// stage.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  // This check names the missing piece but does not stop the helper; replace() then throws
  // std::out_of_range for npos, so a stale piece cannot pass as an unchanged text.
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

class PetCatalogueTest : public test::EngineTest {};

TEST_F(PetCatalogueTest, ReadsTheShippedPetsAndEveryStageOfASmallerOne) {
  // Only the counts and a positive hunger time are checked here, so the shipped levels and rewards
  // can change without touching this test.
  const PetCatalogue& shipped = Shared<PetCatalogue>();
  ASSERT_EQ(shipped.sets.size(), 4u);
  for (const PetSet& set : shipped.sets) {
    EXPECT_EQ(set.stages.size(), 4u) << set.name;
  }
  EXPECT_GT(shipped.secondsBetweenHungers, 0);

  const PetCatalogue small = PetCatalogue::Read(Json::Parse(Catalogue(), "pets.json"));
  ASSERT_EQ(small.sets.size(), 2u);
  const PetStage& stage = small.sets[1].stages[1];
  EXPECT_EQ(stage.model, "pets/sprig_1");
  EXPECT_EQ(stage.levelToUnlock, 4);
  EXPECT_EQ(stage.levelToUnlockV2, 5);
  EXPECT_EQ(stage.evolveReward, 300);
  EXPECT_EQ(stage.mouth, Vec3(0, 0.8f, -0.5f));
  ASSERT_EQ(stage.accessories.size(), 2u);
  EXPECT_EQ(stage.accessories[1].name, "Collar");
  EXPECT_EQ(small.secondsBetweenHungers, 60);
  ASSERT_EQ(small.accessories.size(), 2u);
  EXPECT_EQ(small.accessories[1].model, "accessories/bow_tie");
  EXPECT_EQ(small.accessories[1].point, "Collar");
  EXPECT_FALSE(shipped.accessories.empty());
}

TEST_F(PetCatalogueTest, RefusesWhatThePetCouldNotGrowThroughAndNamesTheField) {
  const std::string good = Catalogue();
  // The field is the key that the error has to mention. The first case gives the second set's
  // first stage level 2, which the stage before it already has, so the chain no longer climbs. A
  // V2 level of 1 after another 1 fails in the same way within a set. The reordered case lists
  // Collar before Hat, against Hat before Collar in the first set, and a key that is not known,
  // such as eyes, is refused as well.
  const struct {
    std::string text;
    std::string field;
  } cases[] = {
      // The first generation's chain climbs across the sets.
      {Replaced(good, R"("levelToUnlock": 3)", R"("levelToUnlock": 2)"), "levelToUnlock"},
      // The introduction evolves the pet at level 2.
      {Replaced(good, R"("levelToUnlock": 2,)", R"("levelToUnlock": 3,)"), "levelToUnlock"},
      // A bought pet shows its first stage at once.
      {Replaced(good, R"("levelToUnlockV2": 1, "evolveReward": 200)",
                R"("levelToUnlockV2": 2, "evolveReward": 200)"),
       "levelToUnlockV2"},
      {Replaced(good, R"("levelToUnlockV2": 5)", R"("levelToUnlockV2": 1)"), "levelToUnlockV2"},
      // Accessories go on the same points, in the same order, whatever the stage.
      {Catalogue(R"([
      {"model": "pets/sprig_0", "levelToUnlock": 3, "levelToUnlockV2": 1, "evolveReward": 200,
       "color": "#6fd68a", "mouth": [0, 0.4, -0.5], "accessories": [
         {"name": "Collar", "at": [0, 0.3, -0.4]}, {"name": "Hat", "at": [0, 0.9, 0]}]}])"),
       "accessories"},
      {Replaced(good, R"("evolveReward": 300)", R"("evolveReward": -1)"), "evolveReward"},
      {Replaced(good, R"("pets/sprig_1")", R"("pets/nobody")"), "model"},
      {Replaced(good, R"("secondsBetweenHungers": 60)", R"("secondsBetweenHungers": 0)"),
       "secondsBetweenHungers"},
      {Replaced(good, R"("mouth": [0, 0.8, -0.5])", R"("mouth": [0, 0.8, -0.5], "eyes": 2)"),
       "eyes"},
      {Catalogue("[]"), "stages"},
      // An accessory is worn on a point that every stage has, and is a model.
      {Replaced(good, R"("point": "Collar")", R"("point": "Tail")"), "point"},
      {Replaced(good, R"("accessories/crown")", R"("accessories/nothing")"), "model"},
  };
  for (const auto& [text, field] : cases) {
    SCOPED_TRACE(field);
    try {
      PetCatalogue::Read(Json::Parse(text, "pets.json"));
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test by itself.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("pets.json"));
      EXPECT_THAT(error.what(), HasSubstr(field));
    }
  }
}

}  // namespace
}  // namespace dorvent::pets
