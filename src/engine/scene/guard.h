#pragma once

#include <exception>

#include "engine/scene/handle.h"

namespace dorvent::engine {

class Component;
class Scene;

/// Logs an exception as an error of the component, if there is one.
void ReportException(const std::exception& exception, const Component* component = nullptr);

/// While it lives, CurrentScene() is this scene. Whoever calls back on behalf of a scene holds one.
class SceneScope final {
 public:
  explicit SceneScope(Scene* scene);
  explicit SceneScope(const Component& component);
  ~SceneScope();
  SceneScope(const SceneScope&) = delete;
  SceneScope& operator=(const SceneScope&) = delete;

 private:
  Scene* outer_;
};

/// Calls into game code from the engine: an exception is logged and the frame goes on. Returns
/// whether the function returned normally.
template <class Function>
bool Guarded(Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& exception) {
    ReportException(exception);
    return false;
  }
}

/// The same on behalf of a component, in its scene.
template <class Function>
bool Guarded(const Component& component, Function&& function) {
  const SceneScope scope(component);
  try {
    function();
    return true;
  } catch (const std::exception& exception) {
    ReportException(exception, &component);
    return false;
  }
}

}  // namespace dorvent::engine
