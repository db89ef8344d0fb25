/*
 * Scene requests are only noted when they are made, and ApplyRequests carries them out together:
 * unloads first, then a replacement, then the additive loads. Build runs a scene's registered
 * builder inside World::Assemble, and Close destroys a scene's objects before the scene itself.
 * When the active scene closes, active_ moves to the last one still loaded, or to kept_ if none
 * is.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/guard.h"
#include "engine/scene/object.h"
#include "engine/scene/shared.h"
#include "engine/scene/world.h"

namespace dorvent::engine {
namespace {

void DestroyRoots(const Scene& scene) {
  World& world = Shared<World>();
  // Callbacks of the dying may make new roots.
  while (!scene.roots().empty()) {
    // The roots are copied into a vector, since destroying them changes the list that is being
    // read.
    world.DestroyNow({scene.roots().begin(), scene.roots().end()});
  }
  world.FreeDestroyed();
}

}  // namespace

Scene& CurrentScene() {
  Scenes& scenes = Shared<Scenes>();
  // A scope on kept_ does not count: code that runs for a kept object gets the active scene.
  return scenes.scoped_ && scenes.scoped_ != &scenes.kept_ ? *scenes.scoped_ : *scenes.active_;
}

Scenes::Scenes() {
  // This placeholder keeps active_ valid before the first Load, which closes it like any other
  // loaded scene.
  active_ = loaded_.emplace_back(std::make_unique<Scene>(Scene::kNoIndex)).get();
}

void Scenes::Register(int index, Action build) {
  builders_[index] = std::move(build);
}

void Scenes::CheckRegistered(int index) const {
  if (!builders_.contains(index)) throw std::out_of_range(fmt::format("No scene {}", index));
}

void Scenes::Load(int index) {
  CheckRegistered(index);
  replacement_ = index;
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(int index) {
  CheckRegistered(index);
  return additions_.emplace_back(index, std::make_shared<SceneLoad>()).second;
}

void Scenes::Unload(int index) {
  unloads_.push_back(index);
}

Handle<Scene> Scenes::Get(int index) const {
  const auto scene = std::ranges::find(loaded_, index, &Scene::index);
  return scene == loaded_.end() ? nullptr : scene->get();
}

void Scenes::ApplyRequests() {
  // Taken out first, so that an unload requested by a dying object's callback waits for the next
  // call instead of changing the list being walked.
  for (const int index : std::exchange(unloads_, {})) {
    if (const auto scene = Get(index)) Close(*scene);
  }
  if (const auto index = std::exchange(replacement_, std::nullopt)) {
    // Cleared before the old scenes close, so a LoadAdditive from one of their callbacks survives
    // and is built after the replacement.
    additions_.clear();
    while (!loaded_.empty()) {
      Close(*loaded_.back());
    }
    Build(*index);
  }
  AdvanceAdditiveLoads();
}

void Scenes::AdvanceAdditiveLoads() {
  for (auto& [index, load] : std::exchange(additions_, {})) {
    if (!load->allowActivation) {
      load->progress = SceneLoad::kReadyProgress;
      additions_.emplace_back(index, load);
      continue;
    }
    Build(index);
    load->progress = 1;
    load->done = true;
  }
}

void Scenes::Build(int index) {
  Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(index));
  // An additive scene joins others and leaves the active one as it is.
  if (loaded_.size() == 1) active_ = &scene;
  const SceneScope scope(&scene);
  Guarded([&] {
    Shared<World>().Assemble([&] {
      try {
        builders_.at(index)();
      } catch (...) {
        // Half a scene must not come to life.
        Shared<World>().DestroyNow(scene.roots_);
        // Rethrowing also skips OnSceneLoaded below.
        throw;
      }
    });
    OnSceneLoaded.Invoke(scene);
  });
}

void Scenes::Close(Scene& scene) {
  DestroyRoots(scene);
  // Compared now, because `scene` is gone after the erase.
  const bool wasActive = active_ == &scene;
  std::erase_if(loaded_, [&scene](const auto& loaded) { return loaded.get() == &scene; });
  if (wasActive) active_ = loaded_.empty() ? &kept_ : loaded_.back().get();
}

void Scenes::UnloadEverything() {
  while (!loaded_.empty()) {
    Close(*loaded_.back());
  }
  DestroyRoots(kept_);
}

}  // namespace dorvent::engine
