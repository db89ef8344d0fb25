#include "platform/preference_writer.h"

#include <utility>

#include "platform/log.h"
#include "platform/preference_store.h"

namespace dorvent::platform {

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceStore> store)
    : store_(std::move(store)),
      problems_(store_->TakeProblems()),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

PreferenceWriter::~PreferenceWriter() = default;

void PreferenceWriter::Submit(PreferenceChanges changes, bool secure) {
  const std::scoped_lock lock(mutex_);
  changes.merge(changes_);  // Keeps the newer of two changes to one key.
  changes_ = std::move(changes);
  secure_ = secure_ || secure;
  waiting_ = true;
  changed_.notify_all();
}

void PreferenceWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void PreferenceWriter::LogProblems() {
  std::unique_lock lock(mutex_);
  const std::vector<std::string> problems = std::exchange(problems_, {});
  lock.unlock();
  for (const std::string& problem : problems) {
    LogWarning("{}", problem);
  }
}

void PreferenceWriter::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return waiting_; })) {
    const PreferenceChanges changes = std::exchange(changes_, {});
    const bool secure = std::exchange(secure_, false);
    waiting_ = false;
    writing_ = true;
    lock.unlock();
    store_->Write(changes, secure);
    lock.lock();
    for (std::string& problem : store_->TakeProblems()) {
      problems_.push_back(std::move(problem));
    }
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace dorvent::platform
