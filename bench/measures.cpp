#include "measures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/bot.h"
#include "drive/navigator.h"
#include "drive/session.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cutting/cut_pieces.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/cutting/spawn_target.h"
#include "platform/temporary_folder.h"
#include "platform/window.h"

namespace dorvent::bench {
namespace {

using Clock = std::chrono::steady_clock;
using core::MissionSliceTargetType;
using drive::Phase;
using drive::Session;

float MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

void Report(std::string_view what, float value, float budget, std::string_view unit) {
  fmt::print("{:<56}{:>9.2f} of {:<5} {:<3}{}\n", what, value, budget, unit,
             value > budget ? "  OVER" : "");
}

void ReportSpread(std::string_view what, const Json& spread, float median, float p99) {
  Report(fmt::format("{}, median", what), spread["median"].As<float>(), median, "ms");
  Report(fmt::format("{}, p99", what), spread["p99"].As<float>(), p99, "ms");
}

/// Halves a new target, and returns the milliseconds that the cut took.
float CutOne(MissionSliceTargetType kind, Vec3 position) {
  Object& target = gameplay::SpawnTarget(NewObject("Bench"), kind, {.position = position}).object();
  Collider& collider = *target.GetComponent<Collider>();
  const auto cap = std::make_shared<Material>();
  auto& pieces = Require<gameplay::CutPieces>();

  const auto start = Clock::now();
  const auto halves = pieces.Cut(collider, position, kRight, cap);
  const float cost = MillisecondsSince(start);

  for (const RigidBody* half : halves) {
    pieces.Release(*half);  // Or the oldest would be cleared away.
  }
  target.DestroyNow();
  return cost;
}

/// Beside this program, in the same build.
std::filesystem::path GameProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dorvent";
}

/// Starts the game and returns the milliseconds until it reports its first menu frame. Throws
/// std::runtime_error if it cannot be started, or ends or stalls before that.
float TimeToFirstMenuFrame(const std::filesystem::path& program) {
  constexpr int kPatienceMs = 30000;
  const std::string marker = "first menu frame";
  const platform::TemporaryFolder data;
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("cannot make a pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const std::string path = program.string();
  const std::string dataDir = data.path().string();
  std::array<const char*, 5> argv{path.c_str(), "--data-dir", dataDir.c_str(), "--report-launch",
                                  nullptr};
  pid_t game = 0;
  const auto start = Clock::now();
  const int failed = posix_spawn(&game, path.c_str(), &actions, nullptr,
                                 const_cast<char* const*>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failed) {
    ::close(pipe[0]);
    throw std::runtime_error("cannot start " + path);
  }

  std::string output;
  float cost = -1;
  while (cost < 0) {
    pollfd ready{.fd = pipe[0], .events = POLLIN};
    const int waitMs = kPatienceMs - static_cast<int>(MillisecondsSince(start));
    if (waitMs <= 0 || ::poll(&ready, 1, waitMs) <= 0) break;
    std::array<char, 4096> bytes{};
    const ssize_t count = ::read(pipe[0], bytes.data(), bytes.size());
    if (count <= 0) break;
    output.append(bytes.data(), static_cast<std::size_t>(count));
    if (output.find(marker) != std::string::npos) cost = MillisecondsSince(start);
  }
  ::kill(game, SIGTERM);
  ::close(pipe[0]);
  ::waitpid(game, nullptr, 0);
  if (cost < 0) throw std::runtime_error("the game showed no menu:\n" + output);
  return cost;
}

}  // namespace

void MeasureLaunchInWindow() {
  const std::string what = "launch to a drawn menu, in the window";
  if (!platform::HasDisplay()) {
    fmt::print("{:<56}{:>9} (no display)\n", what, "-");
    return;
  }
  Report(what, TimeToFirstMenuFrame(GameProgram()), 800, "ms");
}

void MeasureLaunch() {
  const platform::TemporaryFolder folder;
  const auto start = Clock::now();
  Session session({.dataDir = folder.path(), .render = true});
  while (session.phase() != Phase::Menu) {
    // A display shows no more than sixty frames a second.
    const auto nextRefresh = Clock::now() + std::chrono::microseconds(16667);
    session.Step();
    std::this_thread::sleep_until(nextRefresh);
  }
  Report("launch to a drawn menu, offscreen in this process", MillisecondsSince(start), 800, "ms");
}

void MeasureDrawing() {
  // This level opens with tall stacks.
  Session session({.level = 2, .render = true});
  drive::StartLevel(session);
  session.stats().Take();
  drive::RunLevel(session);
  const Json stats = session.stats().Take();
  ReportSpread("a drawn frame of a level with stacks", stats["render_ms"], 14, 25);
  Report("draw calls in play, at most", stats["draw_calls"].As<float>(), 100, "");
  Report("memory", stats["rss_mb"].As<float>(), 190, "MB");
}

void MeasureLoosePieces() {
  constexpr int kTargets = 150;
  constexpr int kPerLayer = 30;
  Session session({});
  drive::LeaveScreens(session);
  for (int i = 0; i < kTargets; ++i) {
    const auto kind = i % 2 ? MissionSliceTargetType::block : MissionSliceTargetType::Orange;
    CutOne(kind, Vec3(0, 2 + 2 * (i / kPerLayer), 6 + 2 * (i % kPerLayer)));
  }
  session.Step();
  session.stats().Take();
  session.Wait(1.5);
  ReportSpread("a frame's simulation with 300 pieces falling", session.stats().Take()["update_ms"],
               1, 3);
}

void MeasureSlicing() {
  Session session({});
  drive::LeaveScreens(session);
  std::vector<float> costs;
  for (int kind = 1; kind < core::kSliceTargetTypeCount; ++kind) {
    costs.push_back(CutOne(static_cast<MissionSliceTargetType>(kind), {0, 5, 3 * kind}));
  }
  std::ranges::sort(costs);
  Report("one slice with its bodies, median of all targets", costs[costs.size() / 2], 0.3f, "ms");
  Report("one slice with its bodies, worst target", costs.back(), 2, "ms");
}

void MeasureLevels() {
  constexpr int kLevels = 20;
  Session session({});
  const auto start = Clock::now();
  float slowestLoad = 0;
  for (int level = 0; level < kLevels; ++level) {
    drive::PlayLevels(session, 1);
    slowestLoad = std::max(slowestLoad, session.stats().Take()["load_ms"].As<float>());
  }
  Report("loading the next level, slowest of 20", slowestLoad, 50, "ms");
  Report("the driver without drawing, for each simulated second",
         MillisecondsSince(start) / static_cast<float>(session.time()), 20, "ms");
}

}  // namespace dorvent::bench
