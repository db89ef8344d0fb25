/*
 * Turns caught exceptions into log entries, and tracks the scene on whose behalf callbacks run in
 * a field of the shared Scenes.
 */
#include "engine/scene/guard.h"

#include "engine/data/json.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_name.h"

namespace dorvent::engine {

void ReportException(const std::exception& exception, const Component* component) {
  // Tested first, so bad data asks for the end of the run even when a component is given.
  if (dynamic_cast<const DataError*>(&exception)) {
    LogError("{}", exception.what());
    Engine::Current().RequestQuit(EXIT_FAILURE);
  } else if (component) {
    LogError("{} on \"{}\": {}", TypeName(typeid(*component)), component->object().name(),
             exception.what());
  } else {
    LogError("{}", exception.what());
  }
}

// Scopes nest: each one keeps the scene it replaced and puts it back when it ends.
SceneScope::SceneScope(Scene* scene) : outer_(std::exchange(Shared<Scenes>().scoped_, scene)) {}

SceneScope::SceneScope(const Component& component) : SceneScope(&component.object().scene()) {}

SceneScope::~SceneScope() {
  Shared<Scenes>().scoped_ = outer_;
}

}  // namespace dorvent::engine
