/*
 * Sorts the steps, then starts each one from the callback of the one before, so no two overlap.
 */
#include "core/boot/game_initializer.h"

#include <algorithm>

#include "core/events/game_events.h"

namespace dorvent::core {

void GameInitializer::OnStart() {
  std::ranges::stable_sort(GI_initializablesList, {},
                           [](const auto& step) { return step->InitOrder(); });
  StartInitialization();
}

void GameInitializer::StartInitialization() {
  // It starts at -1, so the first call runs step 0.
  ++counter;
  if (counter >= std::ssize(GI_initializablesList)) {
    Events().OnGameInitialized.RaiseEmpty();
    return;
  }
  GI_initializablesList[counter]->OnInitialized([self = Handle(this)] {
    // The component may be gone when a slow step reports back.
    if (self) self->StartInitialization();
  });
}

}  // namespace dorvent::core
