/*
 * Waits for the SDK's init signal, copies every remote record into the shared RemoteConfiguration,
 * then releases the waiting subscribers. The finished flag and the subscriber list live in one
 * shared InitState, so the static methods work without a loader instance. Early handlers are
 * queued there, and late ones run at once.
 */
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
  // The record's type alone picks what is fetched, so the lambda has to deduce it.
  remote.VisitRecords(
      []<class Record>(Record& record) { record = Corvane::GetItemOrDefault<Record>(); });
  Values().WorldChangeValue.Value = remote.EnvironmentsConfig.WorldInterval;

  auto& state = Shared<InitState>();
  // Set before Invoke, so a handler that subscribes another during the call gets it run at once.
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
