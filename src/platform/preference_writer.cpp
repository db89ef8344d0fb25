/*
 * Queues changes from the callers and carries them to the store on a writing thread, which in turn
 * hands a snapshot of the values to a securing thread. Callers and threads share one mutex and one
 * condition variable, and the flags tell who has work. Both threads let go of the lock around
 * their slow store calls, so submitting does not wait for these.
 */
#include "platform/preference_writer.h"

#include <utility>

#include "platform/log.h"
#include "platform/preference_store.h"

namespace dorvent::platform {

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceStore> store)
    : store_(std::move(store)),
      problems_(store_->TakeProblems()),
      securingThread_([this](std::stop_token stop) { KeepSecuring(stop); }),
      writingThread_([this](std::stop_token stop) { KeepWriting(stop); }) {}

// The writing thread is joined first, so a snapshot that it still hands over is secured before the
// other thread ends.
PreferenceWriter::~PreferenceWriter() = default;

void PreferenceWriter::Submit(PreferenceChanges changes, bool secure) {
  const std::scoped_lock lock(mutex_);
  changes.merge(changes_);  // Keeps the newer of two changes to one key.
  changes_ = std::move(changes);
  secure_ = secure_ || secure;
  waiting_ = true;
  changed_.notify_all();
}

void PreferenceWriter::Flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_ && !toSecure_ && !securing_; });
  store_->Write({}, true);
  CollectProblems();
}

void PreferenceWriter::LogProblems() {
  std::unique_lock lock(mutex_);
  // Taken under the lock but logged without it, so that logging holds up neither thread.
  const std::vector<std::string> problems = std::exchange(problems_, {});
  lock.unlock();
  for (const std::string& problem : problems) {
    LogWarning("{}", problem);
  }
}

void PreferenceWriter::KeepWriting(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop the wait still returns the condition, so a last batch is written before the
  // thread ends.
  while (changed_.wait(lock, stop, [this] { return waiting_; })) {
    const PreferenceChanges changes = std::exchange(changes_, {});
    const bool secure = std::exchange(secure_, false);
    waiting_ = false;
    writing_ = true;
    lock.unlock();
    store_->Write(changes, false);
    lock.lock();
    // Set before the lock is let go, so a flush cannot find both threads idle in between.
    if (secure && store_->wantsSecuring()) toSecure_ = store_->values();
    CollectProblems();
    writing_ = false;
    changed_.notify_all();
  }
}

void PreferenceWriter::KeepSecuring(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return toSecure_.has_value(); })) {
    const PreferenceMap values = *std::exchange(toSecure_, std::nullopt);
    securing_ = true;
    lock.unlock();
    store_->Secure(values);
    lock.lock();
    securing_ = false;
    changed_.notify_all();
  }
}

void PreferenceWriter::CollectProblems() {
  for (std::string& problem : store_->TakeProblems()) {
    problems_.push_back(std::move(problem));
  }
}

}  // namespace dorvent::platform
