#pragma once

#include <functional>

namespace dorvent::engine {

/// Calls `work(index)` once for each index in [0, count), on this thread and on a few others at
/// once, and returns when all calls have returned. `work` must be safe to call from several
/// threads, each index touching what no other touches. The first exception that a call throws is
/// thrown here, once all calls are over. Called from within `work`, it does all on that thread.
void ForEachAtOnce(int count, const std::function<void(int index)>& work);

/// Queues `task` for the first of those other threads that is free, after what ForEachAtOnce gives
/// them, and returns at once. `task` must not throw. It may never run: on a single processor, or in
/// a forked copy of the program, there are no other threads. So a caller that needs what it does
/// must be able to do it on its own thread, if no other thread has begun it.
void RunSoon(std::function<void()> task);

}  // namespace dorvent::engine
