/*
 * Checks player profiles from the shipped tables up to what a view shows. The settings tests load
 * two shipped tables and feed bad rows to the readers. The Generation fixture puts a generator and
 * a nickname drawer into a scene and calls the generator's static functions, which depend on a
 * generator being present there. The last tests follow a profile into a view, which listens to its
 * updates and turns towards a camera. Components act while frames run, so these tests wire the
 * fields first, run frames, and look at the result afterwards.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/example.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/player_profile_view.h"
#include "liveops/profiles/profiles_settings.h"
#include "liveops/profiles/pseudo_pool.h"
#include "liveops/profiles/randomize_pseudo.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::liveops {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

/// Distinct nicknames, none the player's, and a flag for every country and for none.
void ExpectPlayable(const ProfilesSettings& settings) {
  // Names are compared in upper case, so "Ann" and "ann" count as one nickname, the same pair that
  // PseudoPool::Read refuses.
  std::vector<std::string> folded;
  for (std::string name : settings.nicknames._strings) {
    for (char& c : name)
      c = static_cast<char>(std::toupper(c));
    folded.push_back(name);
  }
  // The sort has to come first: unique finds equal neighbours only, and the range it returns
  // begins at the end of the list when no name occurs twice.
  std::ranges::sort(folded);
  EXPECT_GE(folded.size(), 100u);
  EXPECT_EQ(std::ranges::unique(folded).begin(), folded.end());
  EXPECT_THAT(folded, testing::Not(Contains("YOU")));

  // The lookup ignores case, so "us" must find the row stored as "US". ASSERT leaves the function
  // on null, which protects the dereference that follows.
  ASSERT_NE(settings.countries.GetCountryData("us"), nullptr);
  EXPECT_EQ(settings.countries.GetCountryData("us")->Code, "US");
  EXPECT_TRUE(settings.countries.DefaultFlag);
  for (const CountryData& country : settings.countries.Countries) {
    EXPECT_EQ(country.Flag, FlagOfCode(country.Code)) << country.Name;
    // The comparison above would also hold with both flags unset, so the flag itself is checked
    // too.
    EXPECT_TRUE(country.Flag) << country.Name;
  }
  // Null means no country and gets the default flag instead of failing.
  EXPECT_EQ(settings.countries.FlagOf(nullptr), settings.countries.DefaultFlag);
}

TEST(ProfilesSettings, ShipEnoughDistinctNicknamesAndAFlagForEveryCountry) {
  const ProfilesSettings general;
  EXPECT_THAT(general.countryLookupUrl, testing::StartsWith("http://"));
  // The community event draws its players from a table and nicknames of its own.
  for (const ProfilesSettings& settings : {general, ProfilesSettings("community_profiles.json")}) {
    ExpectPlayable(settings);
  }
}

// Each row breaks one rule: a code of three characters, a code with a digit, and one code given
// twice in different case.
TEST(ProfilesSettings, RefuseRowsAndNicknamesThatWouldMakeTwoPlayersLookAlike) {
  const struct {
    const char* json;
    const char* complaint;
  } cases[] = {
      {R"({"defaultFlag": "x", "countries": [{"name": "A", "code": "USA"}]})", "two letters"},
      {R"({"defaultFlag": "x", "countries": [{"name": "A", "code": "U1"}]})", "two letters"},
      {R"({"defaultFlag": "x", "countries": [{"name": "A", "code": "us"},
                                             {"name": "B", "code": "US"}]})",
       "already"},
  };
  for (const auto& c : cases) {
    // Caught by hand because the message is checked as well: it must name the source passed to
    // Parse and the rule that was broken.
    try {
      CountriesDataStorage::Read(Json::Parse(c.json, "profiles.json"));
      // Reached only when Read accepts the bad row.
      ADD_FAILURE() << c.json;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("profiles.json"));
      EXPECT_THAT(error.what(), HasSubstr(c.complaint)) << c.json;
    }
  }
  // Refused here are two names that differ in case alone, the player's own "You", and an empty
  // name.
  for (const char* nicknames : {R"(["Ann", "ann"])", R"(["You"])", R"([""])"}) {
    EXPECT_THROW(PseudoPool::Read(Json::Parse(nicknames, "profiles.json"), "test"), DataError)
        << nicknames;
  }
}

/// A scene with its generator and its nickname draws, on a pool and a table of the test's own.
class Generation : public test::EngineTest {
 protected:
  Generation() {
    // The last field says whether a random draw may pick the country. Vatican has it off and sits
    // at position 2, which a later test relies on.
    countries.Countries = {{"Japan", "JP", FlagOfCode("JP"), true},
                           {"Peru", "PE", FlagOfCode("PE"), true},
                           {"Vatican", "VA", FlagOfCode("VA"), false}};
    auto& generator = NewObject("Generator").Add<PlayerProfileGenerator>();
    // The generator holds pointers to the fixture's members, so a test can replace pool._strings
    // and the next draw sees the change.
    generator._namesPool = &pool;
    generator._dataStorage = &countries;
    NewObject("Pseudos").Add<RandomizePseudo>();
  }

  static std::vector<std::string> Names(const std::vector<PlayerProfile>& profiles) {
    std::vector<std::string> names;
    for (const PlayerProfile& profile : profiles)
      names.push_back(profile.Name);
    return names;
  }

  // The name matters: the log line about too few nicknames quotes it.
  PseudoPool pool{.name = "TestPool"};
  CountriesDataStorage countries;
};

TEST_F(Generation, NicknamesAreDistinctWhileThePoolHasEnoughAndOnlyThenRepeat) {
  pool._strings = {"a", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj"};
  // Draws are random and one good round proves little. Twenty rounds of three from a small pool
  // make a repeat within a round very likely to show.
  for (int draw = 0; draw < 20; ++draw) {
    std::vector<std::string> names = Names(PlayerProfileGenerator::GetRandomProfiles(3));
    ASSERT_THAT(names, SizeIs(3));
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::unique(names).begin(), names.end());
    EXPECT_THAT(names, Each(testing::AnyOfArray(pool._strings)));
  }

  // Too few for five distinct ones: they repeat, and the one-letter nickname is never drawn.
  pool._strings = {"a", "bb", "cc"};
  // Declared before the listener, which writes into it by reference, so it is destroyed after the
  // listener.
  std::vector<std::string> lines;
  platform::LogListener listener(
      [&lines](platform::Severity, std::string_view line) { lines.emplace_back(line); });
  const std::vector<std::string> names = Names(PlayerProfileGenerator::GetRandomProfiles(5));
  EXPECT_THAT(names, SizeIs(5));
  // Without "a" two names remain for five profiles, so at least three are repeats, yet the full
  // number is delivered.
  EXPECT_THAT(names, Each(testing::AnyOf("bb", "cc")));
  EXPECT_THAT(lines, Contains("Not enough element in TestPool to have no duplicate"));

  EXPECT_THAT(PlayerProfileGenerator::GetRandomProfiles(0), SizeIs(0));
  // With no nickname there is nothing to repeat, so the list comes back empty instead of holding
  // four nameless profiles.
  pool._strings.clear();
  EXPECT_THAT(PlayerProfileGenerator::GetRandomProfiles(4), SizeIs(0));
}

TEST_F(Generation, DrawnCountriesAreTheRandomizableOnesAndOthersAreFoundOnlyByCode) {
  pool._strings = {"Ann", "Bob", "Cid", "Dee"};
  std::set<std::string> drawn;
  // This makes 800 profiles, enough for both permitted countries to turn up and for Vatican to
  // appear if its setting were ignored.
  for (int draw = 0; draw < 200; ++draw) {
    for (const PlayerProfile& profile : PlayerProfileGenerator::GetRandomProfiles(4)) {
      ASSERT_NE(profile.Country, nullptr);
      drawn.insert(profile.Country->Code);
    }
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"JP", "PE"}));
  // The profile points into the table instead of holding a copy, so the addresses match. Countries
  // must not be resized while such a profile is in use.
  EXPECT_EQ(PlayerProfileGenerator::GetProfile("Eve", "va").Country, &countries.Countries[2]);

  test::WarningLog warnings;
  // An empty code and an unknown one both give a profile without a country; the unknown one must
  // also be reported with its code.
  EXPECT_EQ(PlayerProfileGenerator::GetProfile("Eve", "").Country, nullptr);
  EXPECT_EQ(PlayerProfileGenerator::GetProfile("Eve", "XX").Country, nullptr);
  EXPECT_THAT(warnings.lines, Contains("Failed to find Country Data with code: XX"));

  // The positions that may be drawn are found once; a table with none draws nothing, every time.
  CountriesDataStorage closed;
  closed.Countries = {{"Vatican", "VA", FlagOfCode("VA"), false}};
  // Cleared so that the count covers just the next two calls. The second has to cope with the
  // empty list of positions found by the first.
  warnings.lines.clear();
  EXPECT_EQ(closed.GetRandomCountryData(), nullptr);
  EXPECT_EQ(closed.GetRandomCountryData(), nullptr);
  EXPECT_THAT(warnings.lines, SizeIs(2));
}

TEST_F(Generation, TheFirstNicknameDrawerLastsAcrossScenesAndLaterOnesRemoveThemselves) {
  // The fixture's drawer came first and is the instance. Its handle is kept to tell it from the
  // one the new scene adds.
  const Handle<RandomizePseudo> first = RandomizePseudo::instance();
  ASSERT_TRUE(first);
  Shared<Scenes>().Register(1, [] { NewObject("Pseudos").Add<RandomizePseudo>(); });
  Shared<Scenes>().Load(1);
  RunFrames(2);
  EXPECT_EQ(RandomizePseudo::instance(), first);
  EXPECT_THAT(FindAll<RandomizePseudo>(), SizeIs(1));
  // The generator went with its scene: no profiles, and no failure either.
  EXPECT_THAT(PlayerProfileGenerator::GetRandomProfiles(3), SizeIs(0));
  // "JP" is in the fixture's table, but the table is reached through the generator, which is gone.
  EXPECT_EQ(PlayerProfileGenerator::GetProfile("Eve", "JP").Country, nullptr);
}

TEST(PlayerProfile, EveryUpdateIsAnnouncedAndConstructionIsNot) {
  PlayerProfile profile("Ann", nullptr);
  int updates = 0;
  profile.Updated.Add([&updates](PlayerProfile&) { ++updates; });
  // Setting the name it already has still counts as an update, so the two calls give 2.
  profile.Update("Ann");
  profile.Update("Bob", nullptr);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(profile.Name, "Bob");
}

/// A nickname and a flag on a canvas in the world, and a camera away to its right.
/// A nickname and a flag on a canvas in the world.
Handle<PlayerProfileView> AddView(std::string name) {
  Object& canvas = ui::WorldCanvas(NewObject(std::move(name)), "Tag", {200, 80});
  auto& view = canvas.Add<PlayerProfileView>();
  // The label starts empty and the picture without a sprite, so what a test later finds in them
  // was put there afterwards.
  view._name = ui::WorldLabel(canvas, "Name", "");
  view._flag = ui::Picture(canvas, "Flag", {});
  return view;
}

TEST_F(Generation, TheExampleShowsThePlayerFromTheLookedUpCountryAndAGeneratedPlayerInEachView) {
  pool._strings = {"Ann", "Bob", "Cyd", "Dee", "Eve"};
  // The answer carries the code in lower case, so the way from the network to the table must
  // ignore case to reach Peru.
  device->simulatedNetwork().pages["lookup"] = R"({"countryCode": "pe"})";
  NewObject("Lookup").Add<CountryCodeProvider>().url = "http://lookup/json";
  NewObject("Camera").SetPosition({10, 0, 0}).Add<Camera>();
  const Handle<PlayerProfileView> player = AddView("Player");
  const Handle<PlayerProfileView> first = AddView("First");
  const Handle<PlayerProfileView> third = AddView("Third");
  // Third stays inactive and must still receive its name; in this test activation matters for
  // turning.
  first->Activate(true);
  player->Activate(true);
  std::vector<std::string> lines;
  // Lines of other severities are dropped, so a warning cannot disturb the count of " from " lines
  // below.
  platform::LogListener listener([&lines](platform::Severity severity, std::string_view line) {
    if (severity == platform::Severity::Info) lines.emplace_back(line);
  });

  // The fields are filled after Add, so the component must not depend on them before the frames
  // run.
  auto& example = NewObject("Example").Add<Example>();
  example._playerName = "Zed";
  example._playerProfileView = player;
  example._AIProfilesView = {first, {}, third};
  RunFrames(5);

  EXPECT_EQ(player->_name->text(), "Zed");
  EXPECT_EQ(player->_flag->sprite, FlagOfCode("PE"));
  // Five nicknames suffice for three generated profiles, so no name has to repeat.
  EXPECT_NE(first->_name->text(), third->_name->text());
  EXPECT_THAT(pool._strings, Contains(first->_name->text()));
  EXPECT_THAT(pool._strings, Contains(third->_name->text()));
  EXPECT_THAT(lines, Contains("Zed from Peru"));
  EXPECT_THAT(lines, Contains(testing::StartsWith(third->_name->text() + " from ")));
  // One line for the player and one for each of the three entries: 1 + 3 = 4.
  EXPECT_EQ(
      std::ranges::count_if(
          lines, [](const std::string& line) { return line.find(" from ") != std::string::npos; }),
      4)
      << "a profile for the unset view too";
  // The generated players turn to the main camera; the player has none to turn to.
  EXPECT_NEAR(glm::distance(first->object().rotation() * kForward, kRight), 0, 1e-5f);
  // The player's view is active like First, so its unchanged rotation comes from the lack of a
  // camera.
  EXPECT_NEAR(glm::distance(player->object().rotation() * kForward, kForward), 0, 1e-5f);
}

class ProfileView : public test::EngineTest {
 protected:
  ProfileView() {
    Object& canvas = ui::WorldCanvas(NewObject("World"), "Tag", {200, 80});
    view = canvas.Add<PlayerProfileView>();
    view->_name = ui::WorldLabel(canvas, "Name", "");
    view->_flag = ui::Picture(canvas, "Flag", {});
    // To the right of the view and 2 above it, so facing the camera takes a tilt as well as a
    // turn.
    camera = NewObject("Camera").SetPosition({10, 2, 0}).Add<Camera>();
  }

  Vec3 Facing() const { return view->object().rotation() * kForward; }

  CountryData japan{.Name = "Japan", .Code = "JP", .Flag = FlagOfCode("JP")};
  Handle<PlayerProfileView> view;
  Handle<Camera> camera;
};

TEST_F(ProfileView, ShowsOnlyTheLatestProfileAndFollowsItsUpdates) {
  PlayerProfile first("Ann", &japan);
  PlayerProfile second("Bob", nullptr);
  view->Initialize(first, {});
  EXPECT_EQ(view->_name->text(), "Ann");
  EXPECT_EQ(view->_flag->sprite, japan.Flag);
  first.Update("Ada");
  EXPECT_EQ(view->_name->text(), "Ada");

  view->Initialize(second, {});
  // The view has moved on to the second profile, so it must have stopped listening to the first;
  // otherwise "Amy" would replace "Bob".
  first.Update("Amy", &japan);
  EXPECT_EQ(view->_name->text(), "Bob");
  EXPECT_EQ(view->_flag->sprite, FlagOfCode("")) << "no country, and no table in the scene";
  second.Update("Ben", &japan);
  EXPECT_EQ(view->_name->text(), "Ben");
  EXPECT_EQ(view->_flag->sprite, japan.Flag);

  {
    // Destroyed at the end of this block while still on show. The next Initialize must not reach
    // back into it to stop listening.
    PlayerProfile passing("Cy", nullptr);
    view->Initialize(passing, {});
  }
  view->Initialize(second, {});
  EXPECT_EQ(view->_name->text(), "Ben") << "the profile shown before had gone";
  second.Update("Bo");
  EXPECT_EQ(view->_name->text(), "Bo");

  view->object().Destroy();
  RunFrames();
  // There is no expectation here: the update must simply not reach the destroyed view, which would
  // be an access to a dead object.
  second.Update("Bea");
}

TEST_F(ProfileView, TurnsTowardsItsCameraOnlyWhileActive) {
  PlayerProfile profile("Ann", &japan);
  view->Initialize(profile, camera);
  RunFrames();
  EXPECT_NEAR(glm::distance(Facing(), kForward), 0, 1e-5f) << "inactive";

  view->Activate(true);
  RunFrames();
  // From the origin the direction is (10, 2, 0) over its length of about 10.2, roughly (0.98,
  // 0.20, 0).
  EXPECT_NEAR(glm::distance(Facing(), glm::normalize(Vec3(10, 2, 0))), 0, 1e-5f);
  camera->object().SetPosition({0, 0, -5});
  RunFrames();
  EXPECT_NEAR(glm::distance(Facing(), -kForward), 0, 1e-5f);

  view->Activate(false);
  // The camera moves while the view is inactive, so a view that still followed it would no longer
  // face backwards.
  camera->object().SetPosition({0, 5, 5});
  RunFrames();
  EXPECT_NEAR(glm::distance(Facing(), -kForward), 0, 1e-5f);

  view->Activate(true);
  // Initializing again without a camera must drop the earlier one, or the active view would turn
  // to its new place.
  view->Initialize(profile, {});
  RunFrames();
  EXPECT_NEAR(glm::distance(Facing(), -kForward), 0, 1e-5f) << "without a camera";
}

}  // namespace
}  // namespace dorvent::liveops
