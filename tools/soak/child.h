#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

#include "engine/data/json.h"

namespace dorvent::soak {

/// Work in a process of its own, so that it can be killed, and so that a crash, a hang or a runaway
/// allocation ends one trial and no more. The parent must have no other threads.
class Child final {
 public:
  /// Passes a message to the parent. The child counts as hung if it is long without sending one.
  using Send = std::function<void(const Json&)>;

  explicit Child(const std::function<void(const Send&)>& work);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  /// Waits for the next message; nothing once the work is done or Kill has ended it. Throws Fault
  /// if the work threw, or the process ended in any other way.
  std::optional<Json> Receive();
  /// SIGKILL. What was sent before can still be received.
  void Kill();

 private:
  void Reap();

  pid_t process_ = 0;
  std::FILE* messages_ = nullptr;
  bool killed_ = false;
};

}  // namespace dorvent::soak
