#include "core/config/remote_config_loader.h"

#include "core/config/remote_configuration.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "corvane/stand_in.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class RemoteConfigTest : public test::EngineTest {
 protected:
  void Launch(corvane::Cohort cohort, double sdkSeconds = 0) {
    Relaunch();
    Provide(std::make_shared<corvane::StandIn>(std::move(cohort), sdkSeconds));
    NewObject("RemoteConfigLoader").Add<RemoteConfigLoader>();
  }

  void LaunchWith(std::string_view cohort, double sdkSeconds = 0) {
    Launch({"test", Json::Parse(cohort, "test")}, sdkSeconds);
  }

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
  RunSeconds(0.5);
  EXPECT_EQ(SwitchesOn(), "");
  EXPECT_FALSE(AbTestController::NewKnives());
  EXPECT_FALSE(AbTestController::IsAlternatePathEnabled());

  RunSeconds(1);
  EXPECT_EQ(SwitchesOn(), "UIMakeover ");
  EXPECT_TRUE(AbTestController::NewKnives());
  EXPECT_TRUE(AbTestController::IsAlternatePathEnabled());
  EXPECT_EQ(Values().WorldChangeValue.Value, 3);
  EXPECT_THAT(Remote().EconomyConfig.KnivesPrices, testing::ElementsAre(0, 7));
  EXPECT_THAT(Remote().EconomyConfig.EndMulitpliers, testing::ElementsAre(2, 3, 4, 6, 10, 50));
  EXPECT_TRUE(Remote().RemoteSettings.useBaseEnd);
  EXPECT_EQ(Remote().InactivityScreenConfig.ShowDelay, 6);
}

TEST_F(RemoteConfigTest, NoShippedCohortMisspellsAClassOrAField) {
  ASSERT_THAT(corvane::Cohort::Names(), testing::IsSupersetOf({"baseline", "classic", "default"}));
  for (const std::string& name : corvane::Cohort::Names()) {
    const platform::LogListener log([&](platform::Severity severity, std::string_view line) {
      EXPECT_EQ(severity, platform::Severity::Info) << line;
    });
    Launch(corvane::Cohort::Load(name));
    Corvane::GetItemOrDefault<FlightModeConfig>();  // The offline guard fetches its own.
    RunFrames(2);
  }
}

TEST_F(RemoteConfigTest, ADeviceOverrideHoldsInEveryRunThatFollowsIt) {
  constexpr std::string_view kComboOn = R"({"QuorrinConfig": {"IsComboEnabled": true}})";
  const auto followOverrides = [] {
    for (Feature* feature : FeatureManager::Config().all()) {
      feature->FollowDeviceOverride();
    }
  };
  LaunchWith(kComboOn);
  followOverrides();
  FeatureManager::Config().Piggybank.SetDeviceOverride(true);
  EXPECT_EQ(SwitchesOn(), "Combo Piggybank ");
  FeatureManager::Config().Combo.SetDeviceOverride(false);

  LaunchWith(kComboOn);
  EXPECT_EQ(SwitchesOn(), "Combo ");
  followOverrides();
  EXPECT_EQ(SwitchesOn(), "Piggybank ");
}

}  // namespace
}  // namespace dorvent::core
