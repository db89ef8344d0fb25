#include "core/config/remote_config_loader.h"

#include <utility>

#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"

namespace dorvent::core {

namespace {

struct InitState {
  bool finished = false;
  Callbacks<> OnInitFinishedEvent;
};

template <class Record>
void Fetch(Record& record) {
  record = Corvane::GetItemOrDefault<Record>();
}

}  // namespace

void RemoteConfigLoader::SubscribeOnInitFinishedEvent(const Owner& owner, Action handler) {
  auto& state = Shared<InitState>();
  if (state.finished) {
    handler();
  } else {
    state.OnInitFinishedEvent.Add(owner, std::move(handler));
  }
}

void RemoteConfigLoader::UnsubscribeOnInitFinishedEvent(const Owner& owner) {
  Shared<InitState>().OnInitFinishedEvent.RemoveAllOf(owner);
}

void RemoteConfigLoader::InitializeABTest() {
  auto& remote = Shared<RemoteConfiguration>();
  Fetch(remote.GeneralConfig);
  Fetch(remote.WorldRankConfig);
  Fetch(remote.GamifiedRewardConfig);
  Fetch(remote.GoldSkinConfig);
  Fetch(remote.EnvironmentsConfig);
  Fetch(remote.EconomyConfig);
  Fetch(remote.AlternatePathConfig);
  Fetch(remote.PitStopConfig);
  Fetch(remote.KnivesThrowConfig);
  Fetch(remote.QuorrinConfig);
  Fetch(remote.S2Config);
  Fetch(remote.S3Config);
  Fetch(remote.S4Config);
  Fetch(remote.S5Config);
  Fetch(remote.S6Config);
  Fetch(remote.S7Config);
  Fetch(remote.ChestroomConfig);
  Fetch(remote.AppleheadConfig);
  Fetch(remote.PiggybankConfig);
  Fetch(remote.FlyingShieldConfig);
  Fetch(remote.FinishRVMultiplierV2Config);
  Fetch(remote.AvatarV1Config);
  Fetch(remote.AvatarV1_1Config);
  Fetch(remote.MainScreenRemakeUIConfig);
  Fetch(remote.TapTapMinigameConfig);
  Fetch(remote.CommunityEventsConfig);
  Fetch(remote.FollowerSystemConfig);
  Fetch(remote.AvatarV2Config);
  Fetch(remote.EconomyBalanceEconomyConfig);
  Fetch(remote.FirstKnifeUnlockChangeConfig);
  Fetch(remote.IAPPromptOfferConfig);
  Fetch(remote.ItemCollectionConfig);
  Fetch(remote.InactivityScreenConfig);
  Fetch(remote.NativeSquareConfig);
  Values().WorldChangeValue.Value = remote.EnvironmentsConfig.WorldInterval;
  Fetch(remote.RemoteSettings);

  auto& state = Shared<InitState>();
  state.finished = true;
  state.OnInitFinishedEvent.Invoke();
}

void RemoteConfigLoader::OnCreate() {
  Corvane::SubscribeOnInitFinishedEvent(this, &RemoteConfigLoader::OnCorvaneInitFinished);
  object().KeepAcrossLoads();
}

void RemoteConfigLoader::OnCorvaneInitFinished() {
  Corvane::UnSubscribeOnInitFinishedEvent(this);
  InitializeABTest();
}

}  // namespace dorvent::core
