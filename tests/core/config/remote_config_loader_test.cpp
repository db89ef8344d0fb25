#include "core/config/remote_config_loader.h"

#include "core/config/remote_configuration.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "corvane/stand_in.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::core {
namespace {

class RemoteConfigTest : public test::EngineTest {
 protected:
  void Launch(corvane::Cohort cohort, double sdkSeconds = 0) {
    Relaunch();
    // The SDK is provided before the loader is added, so the loader can't start without it.
    Provide(std::make_shared<corvane::StandIn>(std::move(cohort), sdkSeconds));
    NewObject("RemoteConfigLoader").Add<RemoteConfigLoader>();
  }

  // Takes the cohort as JSON text: record names at the top level, their fields inside.
  void LaunchWith(std::string_view cohort, double sdkSeconds = 0) {
    Launch({"test", Json::Parse(cohort, "test")}, sdkSeconds);
  }

  // Lists the enabled features in the order of all(), each followed by a space, so an expected
  // string ends in one too.
  static std::string SwitchesOn() {
    std::string names;
    for (const Feature* feature : FeatureManager::Config().all()) {
      if (feature->IsEnabled()) names += feature->name() + " ";
    }
    return names;
  }
};

TEST_F(RemoteConfigTest, ACohortArrivesWithTheSdkAndLeavesTheRestAtTheirDefaults) {
  LaunchWith(R"({"EnvironmentsConfig": {"WorldInterval": 3},
                 "EconomyConfig": {"KnivesPrices": [0, 7]},
                 "RemoteConfigSettings": {"useBonusLevelOffer": true},
                 "OptimizationS6Config": {"IsUIMakeoverEnabled": true}})",
             1);
  // The SDK takes 1 s, so at this point everything must still stand at its default; 1.5 s after
  // the launch the cohort has been applied.
  RunSeconds(0.5);
  EXPECT_EQ(SwitchesOn(), "");
  EXPECT_FALSE(AbTestController::NewKnives());
  EXPECT_FALSE(AbTestController::IsAlternatePathEnabled());

  RunSeconds(1);
  EXPECT_EQ(SwitchesOn(), "UIMakeover ");
  EXPECT_TRUE(AbTestController::NewKnives());
  EXPECT_TRUE(AbTestController::IsAlternatePathEnabled());
  EXPECT_EQ(Values().WorldChangeValue.Value, 3);
  // A delivered list replaces the default one. EndMulitpliers, a field of the same record that the
  // cohort does not mention, keeps its default.
  EXPECT_THAT(Remote().EconomyConfig.KnivesPrices, testing::ElementsAre(0, 7));
  EXPECT_THAT(Remote().EconomyConfig.EndMulitpliers, testing::ElementsAre(2, 3, 4, 6, 10, 50));
  EXPECT_TRUE(Remote().RemoteSettings.useBaseEnd);
  EXPECT_EQ(Remote().InactivityScreenConfig.ShowDelay, 6);
}

TEST_F(RemoteConfigTest, NoShippedCohortMisspellsAClassOrAField) {
  // A superset, so more cohorts can be shipped without touching this case, while the loop below
  // can never run over an empty list.
  ASSERT_THAT(corvane::Cohort::Names(), testing::IsSupersetOf({"baseline", "classic", "default"}));
  for (const std::string& name : corvane::Cohort::Names()) {
    // Created before the launch and alive to the end of the pass, so it hears every line the
    // cohort causes. A line of any severity but Info fails the case.
    const platform::LogListener log([&](platform::Severity severity, std::string_view line) {
      EXPECT_EQ(severity, platform::Severity::Info) << line;
    });
    Launch(corvane::Cohort::Load(name));
    Corvane::GetItemOrDefault<FlightModeConfig>();  // The offline guard fetches its own.
    RunFrames(2);
  }
}

TEST_F(RemoteConfigTest, NumbersThatWouldBreakTheGameAreClampedAndLoggedOnceByName) {
  // One row: a field, the value delivered for it and the value the game should see. The delivered
  // value is JSON text that is pasted in as it stands, so a row can hold a list or a number such
  // as 3.4e38.
  struct Case {
    std::string_view record;
    std::string_view field;
    std::string_view delivered;
    // A plain function pointer, so the readers can't capture anything.
    double (*read)();
    double expected;
    // Rows whose value is within range set this to false, and then no warning may be logged.
    bool clamped = true;
  };
  // A reference to the function itself, so r() looks up the configuration at the moment of
  // reading. The lambdas can use it without a capture, which keeps them convertible to the pointer
  // in Case.
  const auto& r = Remote;
  // Values out of range move to the nearest limit: a ShowDelay of 0.5 becomes 1, a DiscountAmount
  // of 1000 becomes 99. Lists are clamped item by item, so the prices -25000 and 2147483647 become
  // 0 and 100,000,000, and their sum checks both. The greatest MaxKnifeInLevel is 101, one more
  // than the greatest MinKnifeInLevel.
  const Case cases[] = {
      {"InactivityScreenConfig", "ShowDelay", "0",
       [] { return double(r().InactivityScreenConfig.ShowDelay); }, 1},
      {"InactivityScreenConfig", "ShowDelay", "-3",
       [] { return double(r().InactivityScreenConfig.ShowDelay); }, 1},
      {"InactivityScreenConfig", "ShowDelay", "0.5",
       [] { return double(r().InactivityScreenConfig.ShowDelay); }, 1},
      {"InactivityScreenConfig", "ShowDelay", "20",
       [] { return double(r().InactivityScreenConfig.ShowDelay); }, 20, false},
      {"IAPPromptOfferConfig", "RewardCashAmount", "2147483647",
       [] { return double(r().IAPPromptOfferConfig.RewardCashAmount); }, 100'000'000},
      {"IAPPromptOfferConfig", "RewardCashAmount", "-5",
       [] { return double(r().IAPPromptOfferConfig.RewardCashAmount); }, 0},
      {"IAPPromptOfferConfig", "DiscountAmount", "1000",
       [] { return double(r().IAPPromptOfferConfig.DiscountAmount); }, 99},
      {"IAPPromptOfferConfig", "DiscountAmount", "50",
       [] { return double(r().IAPPromptOfferConfig.DiscountAmount); }, 50, false},
      {"IAPPromptOfferConfig", "OfferDuration", "0",
       [] { return double(r().IAPPromptOfferConfig.OfferDuration); }, 1},
      {"IAPPromptOfferConfig", "AppearanceInterval", "-24",
       [] { return double(r().IAPPromptOfferConfig.AppearanceInterval); }, 0},
      {"IAPPromptOfferConfig", "RewardTrailPrice", "-1",
       [] { return double(r().IAPPromptOfferConfig.RewardTrailPrice); }, 0},
      {"FlightModeConfig", "AllowedGames", "-7",
       [] { return double(Corvane::GetItemOrDefault<FlightModeConfig>().AllowedGames); }, 0},
      {"FlightModeConfig", "AdSeconds", "-2",
       [] { return double(Corvane::GetItemOrDefault<FlightModeConfig>().AdSeconds); }, 0},
      {"GeneralConfig", "EndFSDelay", "-1", [] { return double(r().GeneralConfig.EndFSDelay); }, 0},
      {"RemoteConfigSettings", "pickupEventsV2MinimumSessionCount", "-2147483648",
       [] { return double(r().RemoteSettings.pickupEventsV2MinimumSessionCount); }, 0},
      {"EnvironmentsConfig", "WorldInterval", "-7",
       [] { return double(r().EnvironmentsConfig.WorldInterval); }, 0},
      {"FinishRVMultiplierV2Config", "LoopDuration", "0",
       [] { return double(r().FinishRVMultiplierV2Config.LoopDuration); }, 0.1f},
      {"GamifiedRewardConfig", "Rewards", "[2, 0, 2147483647]",
       [] {
         // The 0 is raised to 1 and the other item cut to 1000, so one sum covers both limits.
         return double(r().GamifiedRewardConfig.Rewards[1] + r().GamifiedRewardConfig.Rewards[2]);
       },
       1 + 1000},
      {"EconomyConfig", "KnivesPrices", "[0, -25000, 2147483647]",
       [] { return double(r().EconomyConfig.KnivesPrices[1] + r().EconomyConfig.KnivesPrices[2]); },
       100'000'000},
      {"EconomyBalanceEconomyConfig", "EndMulitpliers", "[2, -3, 0]",
       [] {
         // Both -3 and 0 are raised to 1, which gives 2.
         return double(r().EconomyBalanceEconomyConfig.EndMulitpliers[1] +
                       r().EconomyBalanceEconomyConfig.EndMulitpliers[2]);
       },
       2},
      {"FirstKnifeUnlockChangeConfig", "UnlockLevel", "-1",
       [] { return double(r().FirstKnifeUnlockChangeConfig.UnlockLevel); }, 0},
      {"ItemCollectionConfig", "NextLevelsForQuest", "0",
       [] { return double(r().ItemCollectionConfig.NextLevelsForQuest); }, 1},
      {"ItemCollectionConfig", "NextLevelsForQuest", "1000000",
       [] { return double(r().ItemCollectionConfig.NextLevelsForQuest); }, 100},
      {"ItemCollectionConfig", "RewardAmount", "2147483647",
       [] { return double(r().ItemCollectionConfig.RewardAmount); }, 100'000'000},
      {"WorldRankConfig", "activationGameCount", "-3",
       [] { return double(r().WorldRankConfig.activationGameCount); }, 0},
      {"PiggybankConfig", "AnimationDuration", "1000000",
       [] { return double(r().PiggybankConfig.AnimationDuration); }, 5},
      {"PiggybankConfig", "AnimationDelay", "-1",
       [] { return double(r().PiggybankConfig.AnimationDelay); }, 0},
      {"PiggybankConfig", "AnimationDelay", "3",
       [] { return double(r().PiggybankConfig.AnimationDelay); }, 3, false},
      {"PiggybankConfig", "MultiplierValues", "[2, 0, 1000000]",
       [] {
         // As with the rewards above, the items become 1 and 1000.
         return double(r().PiggybankConfig.MultiplierValues[1] +
                       r().PiggybankConfig.MultiplierValues[2]);
       },
       1 + 1000},
      {"FlyingShieldConfig", "popupAppearDuration", "1000000",
       [] { return double(r().FlyingShieldConfig.popupAppearDuration); }, 5},
      {"FlyingShieldConfig", "rejectAppearDelay", "3.4e38",
       [] { return double(r().FlyingShieldConfig.rejectAppearDelay); }, 5},
      {"FlyingShieldConfig", "ShieldScaleDuration", "-2",
       [] { return double(r().FlyingShieldConfig.ShieldScaleDuration); }, 0},
      {"KnivesThrowConfig", "MinKnifeInLevel", "1000000",
       [] { return double(r().KnivesThrowConfig.MinKnifeInLevel); }, 100},
      {"KnivesThrowConfig", "MaxKnifeInLevel", "1000000",
       [] { return double(r().KnivesThrowConfig.MaxKnifeInLevel); }, 101},
      {"KnivesThrowConfig", "MaxKnifeInLevel", "-4",
       [] { return double(r().KnivesThrowConfig.MaxKnifeInLevel); }, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{}.{} = {}", each.record, each.field, each.delivered));
    // Made anew for each row and before the launch, so it holds the warnings of this row alone.
    test::WarningLog warnings;
    // Doubled braces print as single ones; a row becomes, for example, {"FlightModeConfig":
    // {"AdSeconds": -2}}.
    LaunchWith(fmt::format(R"({{"{}": {{"{}": {}}}}})", each.record, each.field, each.delivered));
    // The offline guard fetches its own, before the SDK would find it unclaimed.
    const bool fetchedByItsGuard = each.record == "FlightModeConfig";
    // Reading this record is what fetches it, so that happens before any frame runs. The others
    // are read after two frames, when the loader has applied them, and the 0 is overwritten then.
    double value = fetchedByItsGuard ? each.read() : 0;
    RunFrames(2);
    if (!fetchedByItsGuard) value = each.read();
    // Compared as floats, since limits such as 0.1f are not exact in double.
    EXPECT_FLOAT_EQ(value, each.expected);
    if (!each.clamped) {
      EXPECT_THAT(warnings.lines, testing::IsEmpty());
    } else {
      // Exactly one line is expected for each field, even where two items of its list were
      // clamped.
      EXPECT_THAT(warnings.lines,
                  testing::ElementsAre(testing::AllOf(
                      testing::HasSubstr(fmt::format("{}.{}", each.record, each.field)),
                      testing::HasSubstr("clamped"))));
    }
  }
}

TEST_F(RemoteConfigTest, ADeviceOverrideHoldsInEveryRunThatFollowsIt) {
  constexpr std::string_view kComboOn = R"({"QuorrinConfig": {"IsComboEnabled": true}})";
  // Features obey a stored override only after this call, which has to be repeated in each run.
  const auto followOverrides = [] {
    for (Feature* feature : FeatureManager::Config().all()) {
      feature->FollowDeviceOverride();
    }
  };
  LaunchWith(kComboOn);
  followOverrides();
  FeatureManager::Config().Piggybank.SetDeviceOverride(true);
  // Once a feature follows its override, setting one takes effect at once, with no new launch.
  EXPECT_EQ(SwitchesOn(), "Combo Piggybank ");
  FeatureManager::Config().Combo.SetDeviceOverride(false);

  LaunchWith(kComboOn);
  // The new run shows the cohort's own switches first, although both overrides are stored.
  EXPECT_EQ(SwitchesOn(), "Combo ");
  followOverrides();
  // The stored overrides win in both directions: Combo is off although the cohort turns it on, and
  // Piggybank is on although the cohort does not mention it.
  EXPECT_EQ(SwitchesOn(), "Piggybank ");
}

}  // namespace
}  // namespace dorvent::core
