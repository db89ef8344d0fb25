#include "corvane/stand_in.h"

#include "engine/scene/device.h"
#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace dorvent::corvane {

StandIn::StandIn(Cohort cohort, double initSeconds)
    : cohort(std::move(cohort)), initSecondsLeft_(initSeconds), initialized_(initSeconds <= 0) {
  // OnInitFinished is not raised on this path, as nobody can have subscribed during construction.
  if (initialized_) {
    slots.Configure();
    store.AnnounceInitialization();
  }
  adverts.ReportVideoAvailability();
}

bool StandIn::IsConnected() const {
  return initialized_ && TheDevice().network().IsReachable();
}

bool StandIn::CanAdvertise() const {
  return IsConnected() && !store.AreAdsRemoved();
}

void StandIn::Later(Action action) {
  deferred_.emplace_back(Time::Frame(), std::move(action));
}

void StandIn::BeginFrame() {
  initSecondsLeft_ -= Time::UnscaledDelta();
  if (!initialized_ && initSecondsLeft_ <= 0) {
    initialized_ = true;
    slots.Configure();
    Guarded([this] { OnInitFinished.Invoke(); });
    OnInitFinished.Clear();
    store.AnnounceInitialization();
  }
  // Actions are queued in order of frame, so looking at the front is enough. One that is queued in
  // frame 7 runs in frame 8, and one that calls Later again waits for frame 9, which keeps this
  // loop finite. Each is taken off before it runs, since it may add to the queue.
  while (!deferred_.empty() && deferred_.front().frame < Time::Frame()) {
    const Action action = std::move(deferred_.front().action);
    deferred_.pop_front();
    Guarded(action);
  }
  adverts.ReportVideoAvailability();
}

void StandIn::Update() {
  adverts.Update();
  slots.Update();
}

void StandIn::EndFrame() {
  cohort.ReportUnknownItems();
}

}  // namespace dorvent::corvane
