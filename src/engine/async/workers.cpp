#include "engine/async/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace dorvent::engine {
namespace {

/// Phones seldom have more cores than this, and more would only wait on one another.
constexpr unsigned kMostHelpers = 7;

/// Set on the helpers, and on a thread while it runs a job.
thread_local bool tWorking = false;

struct Job {
  const std::function<void(int)>* work = nullptr;
  int count = 0;
  std::atomic<int> next{0};
  std::atomic<int> finished{0};
  std::mutex errorMutex;
  std::exception_ptr error;
};

/// Takes indices until there are none left, and says whether it finished the last call. A job
/// that has finished has no indices left, so its work, which may be gone, is never called.
bool Help(Job& job) {
  bool last = false;
  for (int index = job.next++; index < job.count; index = job.next++) {
    try {
      (*job.work)(index);
    } catch (...) {
      const std::scoped_lock lock(job.errorMutex);
      if (!job.error) job.error = std::current_exception();
    }
    last = ++job.finished == job.count;
  }
  return last;
}

/// Threads that sleep until there is a job, and help with it, or a task to run. They are never
/// stopped: they wait until the program ends, and a forked copy of it, which has none of them, does
/// its jobs alone.
class Helpers final {
 public:
  Helpers() {
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < std::min(kMostHelpers, processors - 1); ++i) {
      std::thread([this] { Serve(); }).detach();
    }
  }

  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  void Run(int count, const std::function<void(int)>& work) {
    const std::scoped_lock oneAtATime(running_);
    const auto job = std::make_shared<Job>();
    job->work = &work;
    job->count = count;
    {
      const std::scoped_lock lock(mutex_);
      job_ = job;
    }
    wake_.notify_all();
    Help(*job);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return job->finished == job->count; });
    job_.reset();
    lock.unlock();
    if (job->error) std::rethrow_exception(job->error);
  }

  void Queue(std::function<void()> task) {
    {
      const std::scoped_lock lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  void Serve() {
    tWorking = true;
    std::shared_ptr<Job> last;
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return (job_ && job_ != last) || !tasks_.empty(); });
      if (job_ && job_ != last) {
        last = job_;
        lock.unlock();
        const bool finished = Help(*last);
        lock.lock();
        if (finished) done_.notify_all();
        continue;
      }
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex running_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::shared_ptr<Job> job_;
  std::deque<std::function<void()>> tasks_;
};

Helpers& TheHelpers() {
  static Helpers& helpers = *new Helpers;
  return helpers;
}

}  // namespace

void ForEachAtOnce(int count, const std::function<void(int index)>& work) {
  if (count <= 0) return;
  if (count == 1 || tWorking) {
    Job job;
    job.work = &work;
    job.count = count;
    Help(job);
    if (job.error) std::rethrow_exception(job.error);
    return;
  }
  tWorking = true;
  struct Done {
    ~Done() { tWorking = false; }
  } done;
  TheHelpers().Run(count, work);
}

void RunSoon(std::function<void()> task) {
  TheHelpers().Queue(std::move(task));
}

}  // namespace dorvent::engine
