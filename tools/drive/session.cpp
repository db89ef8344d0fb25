/*
 * Runs the game frame by frame on a simulated device, taking time from a count of frames. The
 * constructor sets up the device, writes a save first if a level or coins are asked for, then
 * launches. Wait and WaitUntil advance only through Step, which runs a frame, polls the watch,
 * records the cost and may draw. The device stays the same across relaunches, while the run and
 * the display are torn down.
 */
#include "drive/session.h"

#include <chrono>
#include <cmath>

#include "core/save/data_center.h"
#include "core/values/game_values.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/device.h"
#include "platform/window.h"

namespace dorvent::drive {
namespace {

// Real time, unlike the simulated time that the game sees.
template <class Work>
float Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A diskRoom of 0 is still a limit; only an absent one means none. The disk is built in place, so
// it is neither copied nor moved.
std::optional<platform::LimitedDisk> LimitDisk(const Options& options) {
  if (!options.diskRoom) return std::nullopt;
  std::filesystem::create_directories(options.dataDir);
  return std::optional<platform::LimitedDisk>(std::in_place, options.dataDir, *options.diskRoom);
}

}  // namespace

// The window comes first, so it exists before the renderer and is destroyed after it.
struct Session::Display {
  explicit Display(IVec2 size) : window({.size = size, .offscreen = true}) {}

  platform::Window window;
  Renderer renderer;
};

Session::Session(Options options)
    : options_(std::move(options)),
      disk_(LimitDisk(options_)),
      device_(std::make_shared<platform::Device>(platform::Device::Kind::Simulated,
                                                 options_.dataDir,
                                                 core::DataCenter::WhyStoreCannotBeLoaded)) {
  device_->facts().language = options_.language;
  if (options_.clock) device_->simulatedClock().Set(*options_.clock);
  for (const auto& [key, value] : options_.prefs) {
    device_->preferences().Set(key, value);
  }
  if (options_.level || options_.coins) PrepareSave();
  Launch();
}

// Defined here because destroying display_ needs the complete Display.
Session::~Session() = default;

void Session::PrepareSave() {
  // This engine lives only for this call, and is gone before Launch starts the run that will load
  // the save.
  const Engine engine;
  UseDevice(device_);
  auto& dataCenter = NewObject("DataCenter").Add<core::DataCenter>();
  auto& values = Values();
  if (options_.level) {
    values.playerLevel.Value = *options_.level;
    values.levelSeed.Value = SafeAdd(values.levelSeed.defaultValue, *options_.level);
  }
  if (options_.coins) values.mainScore.Value = *options_.coins;
  dataCenter.SaveUsingSaveDataHolder();
}

void Session::Launch() {
  run_.emplace(app::RunOptions{.device = device_,
                               .cohort = options_.cohort,
                               .seed = options_.seed,
                               .windowSize = options_.size,
                               .sdkSeconds = options_.sdkSeconds});
  events_.Attach();
  watch_.Attach();
}

void Session::Relaunch(Ending ending) {
  auto& preferences = device_->preferences();
  // A copy, taken before the run is destroyed, since ending it may still write preferences. A kill
  // then puts this copy back.
  const platform::PreferenceMap committed = preferences.all();
  display_.reset();
  run_.reset();
  if (ending == Ending::Kill) {
    preferences.DeleteAll();
    for (const auto& [key, value] : committed) {
      preferences.Set(key, value);
    }
  }
  Launch();
}

void Session::Step() {
  const double seconds = 1.0 / options_.fps;
  // Counted before the pause is looked at, so a paused game still reaches the end of a Wait. At 60
  // fps, the events of the first frame are stamped 1/60 s.
  ++frames_;
  events_.SetTime(time());
  Engine& engine = run_->engine();
  if (engine.paused()) {
    device_->simulatedClock().Advance(platform::SpanOfSeconds(seconds));
    return;
  }

  const float cost = Milliseconds([&] { engine.RunFrame(seconds); });
  watch_.Poll();
  // The phase is read after Poll, so a frame's cost goes to the phase found at its end.
  stats_.AddUpdate(cost, phase() == Phase::Loading);
  if (engine.quitRequest()) throw Failure("the game has stopped; see its last error");
  if (options_.render) Draw();
}

void Session::Wait(double seconds) {
  // Rounds to the nearest frame: at 30 fps, 0.5 s is 15 frames and 0.01 s is none.
  for (auto frames = std::llround(seconds * options_.fps); frames > 0; --frames) {
    Step();
  }
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
  const double deadline = time() + seconds;
  // The condition is asked before the deadline is checked, so 0 seconds still asks once.
  while (!condition()) {
    if (time() >= deadline) return false;
    Step();
  }
  return true;
}

Bitmap Session::Screenshot() {
  Draw();
  return display_->renderer.ReadBack();
}

void Session::Draw() {
  if (!display_) display_ = std::make_unique<Display>(options_.size);
  Renderer& renderer = display_->renderer;

  // Pictures must repeat, whatever level the game has settled on.
  auto& quality = Shared<Quality>();
  const int chosenByGame = quality.level();
  quality.SetLevel(options_.quality.value_or(Quality::kDefaultLevel));
  const float cost = Milliseconds([&] {
    renderer.Draw();
    renderer.Finish();
  });
  // The game's own level goes back, so drawing does not alter what it has settled on.
  quality.SetLevel(chosenByGame);
  stats_.AddRender(cost, renderer.stats().drawCalls, renderer.stats().triangles);
}

}  // namespace dorvent::drive
