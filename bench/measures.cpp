#include "measures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/boot/boot_frames.h"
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

/// A figure beside the same figure of the bare renderer, when that was given, as a ratio with its
/// own budget.
void ReportAgainst(std::string_view what, float value, std::string_view unit, float bare,
                   float ratioBudget) {
  fmt::print("{:<56}{:>9.2f} {:<3}", what, value, unit);
  if (bare > 0) {
    const float ratio = value / bare;
    fmt::print("   {:.2f} times {:.1f} {}, at most {:.2f}{}", ratio, bare, unit, ratioBudget,
               ratio > ratioBudget ? "  OVER" : "");
  }
  fmt::print("\n");
}

void ReportSpread(std::string_view what, const Json& spread, float median, float p99) {
  Report(fmt::format("{}, median", what), spread["median"].As<float>(), median, "ms");
  Report(fmt::format("{}, p99", what), spread["p99"].As<float>(), p99, "ms");
}

/// As the kernel counts it since the process started, which the bare renderer's figure is too.
float LargestResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stof(line.substr(6)) / 1024;
  }
  return 0;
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

/// Halves that many blocks and oranges in layers over the course, and keeps every piece.
void CutMany(int targets) {
  constexpr int kPerLayer = 30;
  for (int i = 0; i < targets; ++i) {
    const auto kind = i % 2 ? MissionSliceTargetType::block : MissionSliceTargetType::Orange;
    CutOne(kind, Vec3(0, 2 + 2 * (i / kPerLayer), 6 + 2 * (i % kPerLayer)));
  }
}

constexpr int kLoosePieces = 300;
constexpr int kRestingPieces = 1000;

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

void MeasureLaunchInWindow(const Bare& bare) {
  const std::string what = "launch to a drawn menu, in the window";
  if (!platform::HasDisplay()) {
    fmt::print("{:<56}{:>9} (no display)\n", what, "-");
    return;
  }
  ReportAgainst(what, TimeToFirstMenuFrame(GameProgram()), "ms", bare.firstFrameMs, 2);
}

void MeasureLaunch(const Bare& bare) {
  const platform::TemporaryFolder folder;
  const auto start = Clock::now();
  // Drawn as the window draws it: the frames of a short boot back to back and unseen, every other
  // one paced as a display shows them, no more than sixty a second.
  Session session({.dataDir = folder.path()});
  core::BootFrames boot;
  bool drawn = false;
  while (!drawn || session.phase() != Phase::Menu) {
    const auto frameStart = Clock::now();
    session.Step();
    drawn = boot.Drawn(frameStart);
    if (!drawn) continue;
    session.Draw();
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16667));
  }
  ReportAgainst("launch to a drawn menu, offscreen in this process", MillisecondsSince(start), "ms",
                bare.firstFrameMs, 2);
}

void MeasureDrawing(const Bare& bare) {
  // This level opens with tall stacks.
  Session session({.level = 2, .render = true});
  drive::StartLevel(session);
  session.stats().Take();
  drive::RunLevel(session);
  const Json stats = session.stats().Take();
  ReportAgainst("a drawn frame at level 2, median", stats["render_ms"]["median"].As<float>(), "ms",
                bare.frameMs, 1.0f);
  Report("a drawn frame at level 2, p99", stats["render_ms"]["p99"].As<float>(), 25, "ms");
  Report("draw calls in play, at most", stats["draw_calls"].As<float>(), 100, "");
  ReportAgainst("memory while drawing", stats["rss_mb"].As<float>(), "MB", bare.memoryMb, 1.25f);
  fmt::print("{:<56}{:>9.2f} MB\n", "  largest resident set of the run",
             LargestResidentMegabytes());
}

void MeasureLoosePieces(const Bare& bare) {
  // Simulated without drawing, which would take processors from it, then drawn.
  for (const bool render : {false, true}) {
    Session session({.render = render});
    // In play, where pieces are cut: the menu's interface is gone then.
    drive::StartLevel(session);
    CutMany(kLoosePieces / 2);
    session.Step();
    session.stats().Take();
    session.Wait(1.5);
    const Json stats = session.stats().Take();
    if (!render) {
      ReportSpread("a frame's simulation with 300 pieces falling", stats["update_ms"], 1, 3);
      continue;
    }
    ReportAgainst("a drawn frame with 300 loose pieces, median",
                  stats["render_ms"]["median"].As<float>(), "ms", bare.frameMs, 1.1f);
    fmt::print("{:<56}{:>9}\n", "  triangles drawn then, at most", stats["triangles"].As<int>());
  }
}

void MeasurePiecesAtRest() {
  Session session({});
  drive::LeaveScreens(session);
  CutMany(kRestingPieces / 2);
  // Long enough for every piece to come to rest on the ground.
  session.Wait(6);
  session.stats().Take();
  session.Wait(1.5);
  ReportSpread("a frame's simulation with 1,000 pieces at rest",
               session.stats().Take()["update_ms"], 3, 6);
  const auto resting = std::ranges::count_if(
      FindAll<RigidBody>(), [](const Handle<RigidBody>& body) { return body->sleeping(); });
  fmt::print("{:<56}{:>9}\n", "  bodies at rest then", resting);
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
  Report("work to load the next level, every feature on, slowest of 20", slowestLoad, 50, "ms");
  Report("the driver without drawing, for each simulated second",
         MillisecondsSince(start) / static_cast<float>(session.time()), 20, "ms");
}

}  // namespace dorvent::bench
