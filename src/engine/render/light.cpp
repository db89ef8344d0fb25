/*
 * Picks the one light that applies to the scene by searching a shared list, which lights join when
 * enabled and leave when disabled.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <vector>

#include "engine/scene/shared.h"

namespace dorvent::engine {
namespace {

/// The lights that are on, for the run.
struct Lights {
  std::vector<Handle<Light>> on;
  std::uint64_t turns = 0;
};

}  // namespace

const Lighting& Light::Current() {
  const Light* best = nullptr;
  for (const Handle<Light>& light : Shared<Lights>().on) {
    if (!light) continue;
    if (!best || light->priority > best->priority ||
        (light->priority == best->priority && light->turn_ > best->turn_)) {
      best = light.get();
    }
  }
  return best ? best->lighting : Shared<Environment>().lighting;
}

void Light::OnEnable() {
  Lights& lights = Shared<Lights>();
  // Each enabling takes a new, higher number, so a light switched off and on again wins among
  // those of equal priority.
  turn_ = ++lights.turns;
  lights.on.emplace_back(this);
}

void Light::OnDisable() {
  std::erase_if(Shared<Lights>().on,
                [this](const Handle<Light>& light) { return !light || light.get() == this; });
}

}  // namespace dorvent::engine
