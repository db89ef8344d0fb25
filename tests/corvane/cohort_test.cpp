#include "engine/ui/scroll_view.h"
#include "platform/temporary_folder.h"
#include "sdk_test.h"
#include "support/warning_log.h"

namespace dorvent::corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

struct Tuning {
  static constexpr std::string_view kName = "Tuning";
  bool on = false;
  int count = 3;
  float delay = 6;
  float pause = 1;
  std::vector<int> prices = {1, 2};
  std::vector<int> levels = {9};

  // Ties each member to its name in the file. Durations go through Wait, which refuses the pause
  // of 1e6 below.
  void VisitFields(FieldVisitor& field) {
    field("on", on);
    field("count", count);
    field.Wait("delay", delay);
    field.Wait("pause", pause);
    field("prices", prices);
    field("levels", levels);
  }
};

class CohortTest : public SdkTest {
 protected:
  void Launch(std::string_view cohort, double initSeconds = 0) {
    Provide(std::make_shared<StandIn>(Cohort::Load(folder.Write("trial.json", cohort).string()),
                                      initSeconds));
  }

  platform::TemporaryFolder folder;
  test::WarningLog warnings;
};

TEST_F(CohortTest, BadFieldsAreLoggedByNameAndTheRestApplies) {
  // 1e30 does not fit an int, so count stays 3. One wrong element rejects the whole list, so
  // prices stay {1, 2} and do not begin with 5. The misspelt "cuont" and "Tunning" are reported
  // too, which makes five warnings.
  Launch(R"({"Tuning": {"on": true, "count": 1e30, "delay": 2, "prices": [5, "six"],
                        "levels": [4, 5], "cuont": 1, "pause": 1e6},
             "Tunning": {}})");
  const auto tuning = Corvane::GetItemOrDefault<Tuning>();
  RunFrames(2);

  EXPECT_TRUE(tuning.on);
  EXPECT_EQ(tuning.count, 3);
  EXPECT_EQ(tuning.delay, 2);
  EXPECT_EQ(tuning.pause, 1);
  EXPECT_THAT(tuning.prices, ElementsAre(1, 2));
  EXPECT_THAT(tuning.levels, ElementsAre(4, 5));
  EXPECT_THAT(warnings.lines,
              UnorderedElementsAre(HasSubstr("count"), HasSubstr("prices"), HasSubstr("pause"),
                                   HasSubstr("cuont"), HasSubstr("Tunning")));
}

TEST_F(CohortTest, UnusableCohortIsRefusedByName) {
  // A bare name, a path, a folder, and then text that is cut off, not an object, or empty: each
  // one throws, and a message that is checked names the culprit.
  EXPECT_THAT([] { Cohort::Load("nonesuch"); }, ThrowsMessage<DataError>(HasSubstr("nonesuch")));
  EXPECT_THAT([] { Cohort::Load("/no/x.json"); },
              ThrowsMessage<DataError>(HasSubstr("/no/x.json")));
  EXPECT_THROW(Cohort::Load(folder.path().string()), DataError);
  for (const char* text : {"{", "[1]", ""}) {
    EXPECT_THAT([&] { Launch(text); }, ThrowsMessage<DataError>(HasSubstr("trial.json"))) << text;
  }
}

TEST_F(CohortTest, SlowInitialisationFinishesOfflineAndLateSubscribersAreToldAtOnce) {
  SetOnline(false);
  Time::SetScale(0);
  Launch(R"({"Tuning": {"count": 8}})", 1);
  std::vector<int> counts;
  const auto read = [&] { counts.push_back(Corvane::GetItemOrDefault<Tuning>().count); };

  // Reading before initialisation has finished gives the default, 3.
  read();
  Corvane::SubscribeOnInitFinishedEvent(owner, read);
  RunSeconds(0.9);
  // Initialisation takes 1 second, even offline and at time scale 0, so at 0.9 the subscriber has
  // not been called.
  EXPECT_THAT(counts, ElementsAre(3));
  RunSeconds(1);
  // This subscriber is called during the subscription itself, with no frame run in between, which
  // gives the second 8.
  Corvane::SubscribeOnInitFinishedEvent(owner, read);
  EXPECT_THAT(counts, ElementsAre(3, 8, 8));
}

TEST_F(CohortTest, DebugMenuChoosesTheNextCohortAndCarriesTheGamesButton) {
  int clicks = 0;
  Corvane::SetDebugMenuButton(owner, "Cheats", "Old", [&] { clicks += 100; });
  // The same key replaces both the label and the action. One click therefore gives 1, where
  // keeping both actions would give 101.
  Corvane::SetDebugMenuButton(owner, "Cheats", "New", [&] { ++clicks; });
  Corvane::ShowCohortDebugMenu();
  // The list is longer than the screen: scrolled to it, as a finger would.
  const Handle<Object> classic = FindObject("Cohort_classic", Inactive::Include);
  ASSERT_TRUE(classic);
  classic->GetComponentInParent<engine::ui::ScrollView>()->CenterOn(engine::ui::RectOf(*classic));
  RunSeconds(0.5);
  Click("Cohort_classic");
  Click("Cheats");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(sdk().modal.isOpen());

  // The chosen cohort must still be known after a restart.
  Relaunch();
  EXPECT_EQ(Cohort::Chosen(), "classic");
}

}  // namespace
}  // namespace dorvent::corvane
