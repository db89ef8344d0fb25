/*
 * Gathers every remote record into one struct, of which one instance is shared. VisitRecords walks
 * the records with their static types intact, and RemoteConfigLoader uses that walk to overwrite
 * each one with what the SDK returns. Readers go through Remote(), whose const reference keeps
 * them from writing.
 */
#pragma once

#include "core/config/advert_configs.h"
#include "core/config/bonus_configs.h"
#include "core/config/general_configs.h"
#include "core/config/pet_configs.h"
#include "core/config/progression_configs.h"
#include "core/config/shop_configs.h"
#include "core/config/switch_configs.h"

namespace dorvent::core {

/// Everything that is tuned remotely. Each record holds its defaults until RemoteConfigLoader has
/// heard from the SDK, so read a value where it is used and do not keep it.
struct RemoteConfiguration {
  core::RemoteConfigSettings RemoteSettings;
  // The core:: prefix is needed because the member has its type's name, which would otherwise
  // change meaning inside the struct.
  core::GeneralConfig GeneralConfig;
  core::WorldRankConfig WorldRankConfig;
  core::GamifiedRewardConfig GamifiedRewardConfig;
  core::GoldSkinConfig GoldSkinConfig;
  // The loader copies WorldInterval from here into WorldChangeValue right after the fetch; a later
  // write to this record does not reach that value.
  core::EnvironmentsConfig EnvironmentsConfig;
  core::EconomyConfig EconomyConfig;
  core::AlternatePathConfig AlternatePathConfig;
  core::PitStopConfig PitStopConfig;
  core::KnivesThrowConfig KnivesThrowConfig;
  core::QuorrinConfig QuorrinConfig;
  core::OptimizationS2Config S2Config;
  core::OptimizationS3Config S3Config;
  core::OptimizationS4Config S4Config;
  core::OptimizationS5Config S5Config;
  core::OptimizationS6Config S6Config;
  core::OptimizationS7Config S7Config;
  core::ChestroomConfig ChestroomConfig;
  core::AppleheadConfig AppleheadConfig;
  core::PiggybankConfig PiggybankConfig;
  core::FlyingShieldConfig FlyingShieldConfig;
  core::FinishRVMultiplierV2Config FinishRVMultiplierV2Config;
  core::AvatarV1Config AvatarV1Config;
  core::AvatarV1_1Config AvatarV1_1Config;
  core::MainScreenRemakeUIConfig MainScreenRemakeUIConfig;
  core::TapTapMinigameConfig TapTapMinigameConfig;
  core::FollowerSystemConfig FollowerSystemConfig;
  core::CommunityEventsConfig CommunityEventsConfig;
  core::AvatarV2Config AvatarV2Config;
  // Carries the same two lists as EconomyConfig with other defaults: the last knife price is
  // 160000 here and 350000 there.
  core::EconomyBalanceEconomyConfig EconomyBalanceEconomyConfig;
  core::FirstKnifeUnlockChangeConfig FirstKnifeUnlockChangeConfig;
  core::IAPPromptOfferConfig IAPPromptOfferConfig;
  core::ItemCollectionConfig ItemCollectionConfig;
  core::InactivityScreenConfig InactivityScreenConfig;
  core::NativeSquareConfig NativeSquareConfig;

  // Takes any callable that accepts every record type, such as a generic lambda. A new record
  // needs a line here as well as a member: without it the loader passes over the record, which
  // then keeps its defaults. The callable can take a record by reference and so replace it in
  // place.
  template <class Visit>
  void VisitRecords(Visit visit) {
    visit(GeneralConfig);
    visit(WorldRankConfig);
    visit(GamifiedRewardConfig);
    visit(GoldSkinConfig);
    visit(EnvironmentsConfig);
    visit(EconomyConfig);
    visit(AlternatePathConfig);
    visit(PitStopConfig);
    visit(KnivesThrowConfig);
    visit(QuorrinConfig);
    visit(S2Config);
    visit(S3Config);
    visit(S4Config);
    visit(S5Config);
    visit(S6Config);
    visit(S7Config);
    visit(ChestroomConfig);
    visit(AppleheadConfig);
    visit(PiggybankConfig);
    visit(FlyingShieldConfig);
    visit(FinishRVMultiplierV2Config);
    visit(AvatarV1Config);
    visit(AvatarV1_1Config);
    visit(MainScreenRemakeUIConfig);
    visit(TapTapMinigameConfig);
    visit(CommunityEventsConfig);
    visit(FollowerSystemConfig);
    visit(AvatarV2Config);
    visit(EconomyBalanceEconomyConfig);
    visit(FirstKnifeUnlockChangeConfig);
    visit(IAPPromptOfferConfig);
    visit(ItemCollectionConfig);
    visit(InactivityScreenConfig);
    visit(NativeSquareConfig);
    visit(RemoteSettings);
  }
};

/// The run's configuration. Tests write to `Shared<RemoteConfiguration>()`.
const RemoteConfiguration& Remote();

}  // namespace dorvent::core

namespace dorvent {
using core::Remote;
}  // namespace dorvent
