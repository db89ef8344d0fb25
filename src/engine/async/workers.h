#pragma once

#include <functional>

namespace dorvent::engine {

/// Calls `work(index)` once for each index in [0, count), on this thread and on a few others at
/// once, and returns when all calls have returned. `work` must be safe to call from several
/// threads, each index touching what no other touches. The first exception that a call throws is
/// thrown here, once all calls are over. Called from within `work`, it does all on that thread.
void ForEachAtOnce(int count, const std::function<void(int index)>& work);

}  // namespace dorvent::engine
