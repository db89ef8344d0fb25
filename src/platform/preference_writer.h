#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/preferences.h"

namespace dorvent::platform {

class PreferenceStore;

/// Writes a store on a thread of its own, so that no frame waits for the disk. Frames that arrive
/// while the disk is busy share one transaction.
class PreferenceWriter final {
 public:
  explicit PreferenceWriter(std::unique_ptr<PreferenceStore> store);
  ~PreferenceWriter();

  void Submit(PreferenceChanges changes, bool secure);
  void WaitUntilIdle();
  /// Logs, on the calling thread, what has gone wrong since the last call.
  void LogProblems();

 private:
  void Run(std::stop_token stop);

  std::unique_ptr<PreferenceStore> store_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  PreferenceChanges changes_;
  bool secure_ = false;
  bool waiting_ = false;
  bool writing_ = false;
  std::vector<std::string> problems_;
  std::jthread thread_;  ///< Last, so that it stops before the rest is destroyed.
};

}  // namespace dorvent::platform
