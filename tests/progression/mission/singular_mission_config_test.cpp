/*
 * Checks the shipped mission data for completeness and the reader for refusing bad data. The first
 * test counts the named kinds, the active missions and the mission texts. The second feeds the
 * reader small faulty files and expects a DataError that names both the fault and the file, so
 * that someone editing the data can find the place.
 */
#include "progression/mission/singular_mission_config.h"

#include <set>

#include <gmock/gmock.h>

#include "core/localization/language.h"
#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;

TEST(SingularMissionConfigTest, EveryKindHasANameFiveMissionsAreUsableAndFlipsAreNot) {
  // Copies the config out of the temporary asset, which is gone after this line.
  const SingularMissionConfig config = SingularMissionConfigAsset().config;
  std::set<MissionSliceTargetType> named;
  for (const auto& entry : config.SliceTargetTypeDescriptions)
    named.insert(entry.Type);
  // Pins the number of kinds, so adding one fails here until its name and this number are both
  // looked after.
  ASSERT_EQ(core::kSliceTargetTypeCount, 74);
  // The set drops repeats, so 73 distinct kinds must have a description, not merely 73 entries.
  EXPECT_EQ(std::ssize(named), core::kSliceTargetTypeCount - 1) << "all but None";

  // A multiset keeps repeats, so a mission type that is active twice fails the match below.
  std::multiset<MissionType> active;
  for (const Mission& mission : config.Missions) {
    if (mission.IsActive) active.insert(mission.Type);
  }
  EXPECT_THAT(active, testing::UnorderedElementsAre(MissionType::SliceThroughXPieces,
                                                    MissionType::SliceThroughXDifferentPieces,
                                                    MissionType::DoNotTouchTheGround,
                                                    MissionType::FallForXSeconds,
                                                    MissionType::SliceThroughXType));
  // A type's text exists for every type, the unusable ones too.
  EXPECT_EQ(std::ssize(config.MissionTypeDescriptions), kMissionTypeCount);
  EXPECT_FALSE(config.SameTargetTypes.empty());
}

TEST(SingularMissionConfigTest, DataThatCannotBeUsedIsRefusedNamingItsField) {
  // The reader needs a language because each description is a key that must exist among its texts,
  // as the target.Appel case shows.
  const core::Language english = core::ParseLanguage(core::ReadLanguageFile("en"));
  // Sound fields without the Missions and the outer braces, so that a case can append its own
  // faulty mission list.
  const std::string valid =
      R"("AppearanceInterval": 3, "RewardAmount": 100, "AverageFallSpeed": 9,
         "SliceTargetTypeDescriptions": {"Apple": "target.Apple"},
         "SameTargetTypes": {"Visuals_CheeseBig_": "Visuals_Cheese_"})";
  // Besides bad ranges and unknown names, two rules are less plain. A flip mission may be listed
  // but not made active, as it cannot be completed. Look-alikes may not form a chain: big cheese
  // to cheese to apple is refused, so one lookup is enough to reach a main kind.
  const struct {
    std::string fields;
    std::string error;
  } cases[] = {
      {R"("AppearanceInterval": 0, "RewardAmount": 1, "AverageFallSpeed": 1,
          "SliceTargetTypeDescriptions": {}, "SameTargetTypes": {}, "Missions": [])",
       "AppearanceInterval: expected 1 or more"},
      {R"("AppearanceInterval": 1, "RewardAmount": 1, "AverageFallSpeed": 0,
          "SliceTargetTypeDescriptions": {}, "SameTargetTypes": {}, "Missions": [])",
       "AverageFallSpeed: expected more than 0"},
      {valid + R"(, "Missions": [{"Type": "FlipBladeXTimes", "IsActive": true}])",
       "IsActive: FlipBladeXTimes cannot be completed"},
      {valid + R"(, "Missions": [{"Type": "Flying"}])", "Type: not a mission type"},
      {valid + R"(, "Missions": [{"Type": "SliceThroughXType", "Difficulty": 1,
                                  "ExcludeMissionSliceTargetTypes": ["Pebble"]}])",
       "not a kind of target"},
      {R"("AppearanceInterval": 1, "RewardAmount": 1, "AverageFallSpeed": 1,
          "SliceTargetTypeDescriptions": {"Apple": "target.Appel"}, "SameTargetTypes": {},
          "Missions": [])",
       "target.Appel is no text of the English language"},
      {R"("AppearanceInterval": 1, "RewardAmount": 1, "AverageFallSpeed": 1,
          "SliceTargetTypeDescriptions": {}, "Missions": [],
          "SameTargetTypes": {"Visuals_CheeseBig_": "Visuals_Cheese_",
                              "Visuals_Cheese_": "Apple"})",
       "looks like a kind that is itself a look-alike"},
  };
  for (const auto& [fields, error] : cases) {
    SCOPED_TRACE(fields);
    const Json file = Json::Parse("{" + fields + "}", "singular_mission.json");
    try {
      SingularMissionConfig::Read(file, english);
      // Reached only if Read accepts the file; without it, a case that raises no error would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr(error));
      EXPECT_THAT(failure.what(), testing::HasSubstr("singular_mission.json"));
    }
  }
}

}  // namespace
}  // namespace dorvent::progression
