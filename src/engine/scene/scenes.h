#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/scene/scene.h"

namespace dorvent::engine {

/// An additive load under way.
struct SceneLoad {
  static constexpr float kReadyProgress = 0.9f;

  /// While false, the load waits at kReadyProgress.
  bool allowActivation = true;
  float progress = 0;
  bool done = false;
};

/// The run's scenes, reached through Shared<Scenes>(). Every request takes effect at the end of the
/// frame, whatever the time scale.
class Scenes final {
 public:
  Scenes();

  /// After a scene's components have been created and enabled, before any has started.
  Callbacks<Scene&> OnSceneLoaded;

  /// `build` makes and wires the scene's objects. No callback of theirs runs until it returns.
  void Register(int index, Action build);

  /// Replaces every loaded scene. Of several requests in one frame the last holds.
  void Load(int index);
  std::shared_ptr<SceneLoad> LoadAdditive(int index);
  void Unload(int index);
  /// Whether a Load waits for the end of this frame.
  bool loadPending() const { return replacement_.has_value(); }

  Scene& active() const { return *active_; }
  void SetActive(Scene& scene) { active_ = &scene; }
  /// Null unless it is loaded.
  Handle<Scene> Get(int index) const;
  Scene& kept() { return kept_; }

 private:
  friend class Engine;
  friend class SceneScope;
  friend Scene& CurrentScene();

  void ApplyRequests();
  void AdvanceAdditiveLoads();
  void Build(int index);
  void Close(Scene& scene);
  void UnloadEverything();
  void CheckRegistered(int index) const;

  std::map<int, Action> builders_;
  Scene kept_{Scene::kNoIndex};
  std::vector<std::unique_ptr<Scene>> loaded_;
  Scene* active_ = nullptr;
  Scene* scoped_ = nullptr;

  std::optional<int> replacement_;
  std::vector<std::pair<int, std::shared_ptr<SceneLoad>>> additions_;
  std::vector<int> unloads_;
};

}  // namespace dorvent::engine
