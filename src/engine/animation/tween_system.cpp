#include "engine/animation/tween_system.h"

#include "engine/animation/timeline.h"
#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace dorvent::engine {

TweenSystem::~TweenSystem() {
  for (const Playback& playback : playbacks_)
    playback.timeline->Release();
}

void TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
  playbacks_.push_back({std::move(timeline), CurrentScene(), Time::Frame()});
}

std::vector<std::shared_ptr<Timeline>> TweenSystem::Select(
    const std::function<bool(const Timeline&)>& wanted) const {
  std::vector<std::shared_ptr<Timeline>> selected;
  for (const Playback& playback : playbacks_) {
    const Timeline& timeline = *playback.timeline;
    if (timeline.active() && !timeline.nested && wanted(timeline)) {
      selected.push_back(playback.timeline);
    }
  }
  return selected;
}

void TweenSystem::Update() {
  // Callbacks add tweens, which come last and wait for the next frame.
  for (std::size_t i = 0; i < playbacks_.size(); ++i) {
    if (playbacks_[i].madeInFrame != Time::Frame()) Step(playbacks_[i]);
  }
  RemoveFinished();
}

void TweenSystem::Step(Playback& playback) {
  Timeline& timeline = *playback.timeline;
  if (timeline.nested || !timeline.active()) return;
  const float delta = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (delta <= 0) return;

  playback.elapsed += delta;
  const double time = playback.elapsed - timeline.delay;
  const SceneScope scope(playback.scene.get());
  if (!Guarded([&] { timeline.Seek(time); })) timeline.Stop();
}

void TweenSystem::RemoveFinished() {
  std::vector<std::shared_ptr<Timeline>> finished;
  std::erase_if(playbacks_, [&finished](const Playback& playback) {
    if (playback.timeline->nested) return true;
    if (playback.timeline->active()) return false;
    finished.push_back(playback.timeline);
    return true;
  });
  // Only now, since the destructor of something captured may start a tween.
  for (const auto& timeline : finished) {
    timeline->Stop();
    timeline->Release();
  }
}

}  // namespace dorvent::engine
