#pragma once

#include <span>
#include <vector>

#include "engine/scene/handle.h"

namespace dorvent::engine {

class Object;

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  /// The index of the scene of objects kept across loads, and of the empty one a run starts with.
  static constexpr int kNoIndex = -1;

  explicit Scene(int index) : index_(index) {}

  int index() const { return index_; }
  std::span<Object* const> roots() const { return roots_; }

 private:
  friend class Object;
  friend class Scenes;

  int index_;
  std::vector<Object*> roots_;
};

/// Where new root objects go, and what new tweens and promises die with: the scene of the component
/// whose callback is running, or else, and for those kept across loads, the active scene.
Scene& CurrentScene();

}  // namespace dorvent::engine
