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
/// during a transaction share the next. Securing takes far longer, and so has a second thread: the
/// frames that follow it must not be left in memory for a kill to take.
class PreferenceWriter final {
 public:
  explicit PreferenceWriter(std::unique_ptr<PreferenceStore> store);
  ~PreferenceWriter();

  void Submit(PreferenceChanges changes, bool secure);
  /// Returns when all that was submitted is on the disk, and in the copy.
  void Flush();
  /// Logs, on the calling thread, what has gone wrong since the last call.
  void LogProblems();

 private:
  void KeepWriting(std::stop_token stop);
  void KeepSecuring(std::stop_token stop);
  void CollectProblems();

  std::unique_ptr<PreferenceStore> store_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  PreferenceChanges changes_;
  bool secure_ = false;
  bool waiting_ = false;
  bool writing_ = false;
  std::optional<PreferenceMap> toSecure_;
  bool securing_ = false;
  std::vector<std::string> problems_;
  // Last, so that they stop before the rest is destroyed.
  std::jthread securingThread_;
  std::jthread writingThread_;
};

}  // namespace dorvent::platform
