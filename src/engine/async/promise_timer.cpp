#include "engine/async/promise_timer.h"

#include <algorithm>

namespace dorvent::engine {

Promise PromiseTimer::WaitFor(float seconds) {
  const Promise promise;
  waits_.push_back({now_ + std::max(seconds, 0.0f), promise});
  return promise;
}

void PromiseTimer::Update(float deltaSeconds) {
  now_ += std::max(deltaSeconds, 0.0f);
  std::vector<Wait> due;
  std::erase_if(waits_, [this, &due](const Wait& wait) {
    if (wait.due > now_) return false;
    due.push_back(wait);
    return true;
  });
  std::ranges::stable_sort(due, {}, &Wait::due);
  // Resolving runs the steps, which may wait again on this timer.
  for (const Wait& wait : due) {
    wait.promise.Resolve();
  }
}

}  // namespace dorvent::engine
