/*
 * Forks a process for the work and reads its messages, one line of JSON each, through a pipe. A
 * failure of the work travels as a message under the fault key, which Receive rethrows as Fault.
 * At the end of the pipe, Receive collects the process and judges how it ended.
 */
#include "soak/child.h"

#include <csignal>
#include <cstring>
#include <system_error>
#include <utility>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "soak/fault.h"

namespace dorvent::soak {
namespace {

constexpr unsigned kLongestSilenceSeconds = 120;
constexpr std::string_view kFaultKey = "fault";

void LimitMemory() {
  // The sanitizer reserves terabytes, and is given a limit of its own by scripts/soak.
#if !__has_feature(address_sanitizer)
  constexpr rlim_t kMostBytes = rlim_t{1} << 30;
  const rlimit limit{kMostBytes, kMostBytes};
  setrlimit(RLIMIT_DATA, &limit);
#endif
}

[[noreturn]] void Work(const std::function<void(const Child::Send&)>& work, std::FILE* messages) {
  const Child::Send send = [messages](const Json& message) {
    fmt::print(messages, "{}\n", message.Dump());
    std::fflush(messages);
    // Each message restarts the countdown; if it runs out, SIGALRM ends the child, which Reap
    // reports as a hang.
    alarm(kLongestSilenceSeconds);
  };
  LimitMemory();
  alarm(kLongestSilenceSeconds);
  try {
    work(send);
  } catch (const std::exception& failure) {
    send(Json::Object({{kFaultKey, failure.what()}}));
  }
  std::exit(EXIT_SUCCESS);  // Not _exit, which would skip the leak check.
}

}  // namespace

Child::Child(const std::function<void(const Send&)>& work) {
  // Otherwise text still buffered would be copied by fork and could be printed twice.
  std::fflush(nullptr);
  int ends[2];
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  process_ = fork();
  if (process_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (process_ == 0) {
    close(ends[0]);
    Work(work, fdopen(ends[1], "w"));
  }
  // While the parent held this end open, reading would never reach the end of the pipe.
  close(ends[1]);
  messages_ = fdopen(ends[0], "r");
}

Child::~Child() {
  // Killing first keeps waitpid from waiting for work that is still going on.
  Kill();
  if (process_ != 0) waitpid(process_, nullptr, 0);
  std::fclose(messages_);
}

std::optional<Json> Child::Receive() {
  std::string line;
  for (int next = std::getc(messages_); next != '\n'; next = std::getc(messages_)) {
    // A last line without its newline, as a kill may leave, is dropped.
    if (next == EOF) {
      Reap();
      return std::nullopt;
    }
    line += static_cast<char>(next);
  }
  Json message = Json::Parse(line, "message");
  if (const Json* fault = message.Find(kFaultKey)) throw Fault("{}", fault->As<std::string>());
  return message;
}

void Child::Kill() {
  killed_ = true;
  // Zero means already reaped; kill with 0 would signal the parent's whole process group.
  if (process_ != 0) kill(process_, SIGKILL);
}

void Child::Reap() {
  if (process_ == 0) return;
  int status = 0;
  // Cleared before anything is thrown, so the destructor does not wait for the process again.
  waitpid(std::exchange(process_, 0), &status, 0);
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) != 0) throw Fault("the game exited with {}", WEXITSTATUS(status));
  } else if (WTERMSIG(status) == SIGALRM) {
    throw Fault("the game hung");
  } else if (WTERMSIG(status) != SIGKILL || !killed_) {
    throw Fault("the game crashed: {}", strsignal(WTERMSIG(status)));
  }
}

}  // namespace dorvent::soak
