/*
 * Drops keys from the run's shared set; releasing a name not held does nothing.
 */
#include "engine/scene/keys.h"

#include "engine/scene/shared.h"

namespace dorvent::engine {

void Keys::Release(std::string_view name) {
  if (const auto held = held_.find(name); held != held_.end()) held_.erase(held);
}

Keys& HeldKeys() {
  return Shared<Keys>();
}

}  // namespace dorvent::engine
