#include "app/window_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "core/boot/scene_index.h"
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/audio/audio.h"
#include "engine/input/touch.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/scene/device.h"
#include "engine/scene/keys.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text_field.h"

namespace dorvent::app {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = platform::WindowEvent::Kind;

/// After a longer stall the game slows down rather than leaps.
constexpr double kLongestFrame = 0.1;
/// Keeps a display that does not wait for its refresh from taking a whole processor.
constexpr std::chrono::microseconds kShortestFrame{4000};
constexpr std::chrono::milliseconds kPausedPoll{50};
constexpr int kSpaceBarFinger = -1;

Clock::duration FrameInterval(const Engine& engine) {
  if (engine.paused()) return kPausedPoll;
  const int target = Shared<Quality>().targetFrameRate;
  return target > 0 ? Clock::duration(std::chrono::seconds(1)) / target : kShortestFrame;
}

/// The space bar flips the knife, but never answers a question for the player.
void PressPlayArea() {
  const Vec2 point = Vec2(Screen::Size()) * 0.5f;
  if (dynamic_cast<ui::Button*>(ui::HitTest(point).handler.get())) return;
  Shared<Touch>().Press(kSpaceBarFinger, point);
}

void Edit(ui::TextField& field, const platform::WindowEvent& event) {
  if (event.kind == Kind::Text) {
    field.Type(event.text);
  } else if (event.text == "Backspace") {
    field.Backspace();
  } else if (event.text == "Return") {
    field.EndEdit();
  }
}

}  // namespace

WindowHost::WindowHost(const RunOptions& options, bool reportLaunch)
    : run_(options), window_({.size = options.windowSize}) {
  if (reportLaunch) {
    launch_ = Clock::now();
    Events().OnGameInitialized.OnRaiseEmpty.Add([this] { gameInitialized_ = true; });
  }
  TheDevice().facts().graphicsName = window_.graphicsName();
  Shared<Audio>().OpenDevice();
}

WindowHost::~WindowHost() {
  if (!preparing_.valid()) return;
  preparing_.wait();
  // Back on this thread, where the renderer frees its objects as it goes.
  static_cast<void>(window_.SetContextCurrent(true));
}

int WindowHost::Play() {
  Engine& engine = run_.engine();
  auto lastFrame = Clock::now();
  auto due = lastFrame;
  bool drawn = true;
  while (!engine.quitRequest()) {
    // Counted from when the last frame was due, so that oversleeping does not add up. A frame that
    // was not drawn waited for nothing, and the next follows it at once.
    due = drawn || engine.paused() ? std::max(due + FrameInterval(engine), lastFrame) : lastFrame;
    std::this_thread::sleep_until(due);
    const auto now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);

    Screen::SetWindowSize(window_.pixelSize());
    for (const auto& event : window_.PollEvents()) {
      Handle(event);
    }
    if (engine.paused()) continue;

    engine.RunFrame(std::min(elapsed.count(), kLongestFrame));
    window_.SetTextInput(static_cast<bool>(ui::TextField::Focused()));
    drawn = bootFrames_.Drawn(now);
    if (!drawn) {
      StartPreparing();
      continue;
    }
    FinishPreparing();
    renderer_.Draw();
    window_.Present();
    if (launch_) ReportLaunchOnce();
  }
  return *engine.quitRequest();
}

void WindowHost::Handle(const platform::WindowEvent& event) {
  Engine& engine = run_.engine();
  auto& touch = Shared<Touch>();
  switch (event.kind) {
    case Kind::FingerDown:
      return touch.Press(event.finger, ToScreenPoint(event.position));
    case Kind::FingerMove:
      return touch.Move(event.finger, ToScreenPoint(event.position));
    case Kind::FingerUp:
      return touch.Release(event.finger);
    case Kind::SpaceDown:
      return PressPlayArea();
    case Kind::SpaceUp:
      return touch.Release(kSpaceBarFinger);
    case Kind::KeyDown:
      HeldKeys().Press(event.text);
      if (const auto field = ui::TextField::Focused()) Edit(*field, event);
      return;
    case Kind::Text:
      if (const auto field = ui::TextField::Focused()) Edit(*field, event);
      return;
    case Kind::KeyUp:
      return HeldKeys().Release(event.text);
    case Kind::Pause:
    case Kind::Resume:
      return engine.SetPaused(event.kind == Kind::Pause);
    case Kind::FocusLost:
    case Kind::FocusGained:
      HeldKeys().ReleaseAll();
      return engine.SetFocused(event.kind == Kind::FocusGained);
    case Kind::ContextLost:
      FinishPreparing();
      return renderer_.OnContextReplaced();
    case Kind::Quit:
      return engine.RequestQuit(EXIT_SUCCESS);
  }
}

void WindowHost::ReportLaunchOnce() {
  // A level is built, the loader has gone and the player has not yet tapped.
  const bool menu =
      gameInitialized_ && !Shared<Scenes>().Get(core::kLoaderScene) && !Values().gameStarted.Value;
  if (!menu) return;
  const std::chrono::duration<double> seconds = Clock::now() - *std::exchange(launch_, {});
  fmt::print(stderr, "first menu frame {:.3f}\n", seconds.count());
  std::fflush(stderr);
}

void WindowHost::StartPreparing() {
  if (std::exchange(preparationStarted_, true)) return;
  if (!window_.SetContextCurrent(false)) return;
  // What the first frame will be drawn in, as it is now: the thread reads nothing of the game.
  auto prepare = [this, environment = Shared<Environment>(), quality = Shared<Quality>().profile(),
                  viewport = gl::PixelRect{Screen::Origin(), Screen::Size()}] {
    const platform::ContextOnThisThread context(window_);
    // If the context cannot be had here, the first frame prepares it all, as without this.
    if (context.current()) renderer_.Prepare(environment, quality, viewport);
  };
  preparing_ = std::async(std::launch::async, std::move(prepare));
}

void WindowHost::FinishPreparing() {
  if (!preparing_.valid()) return;
  preparing_.wait();
  if (!window_.SetContextCurrent(true)) {
    throw platform::WindowError("The context cannot be had back from the thread that prepared it");
  }
  preparing_.get();
}

Vec2 WindowHost::ToScreenPoint(Vec2 windowFraction) const {
  const Vec2 inWindow = Vec2(windowFraction.x, 1 - windowFraction.y) * Vec2(Screen::WindowSize());
  // A click on the bars of a wide window counts as one at the edge of the play area.
  return glm::clamp(inWindow - Vec2(Screen::Origin()), Vec2(0), Vec2(Screen::Size() - 1));
}

}  // namespace dorvent::app
