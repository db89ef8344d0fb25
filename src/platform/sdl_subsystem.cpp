/*
 * Starts the given parts of SDL and, once no part is left running, shuts the whole library down.
 */
#include "platform/sdl_subsystem.h"

#include <SDL.h>

namespace dorvent::platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flags)
    : flags_(flags), started_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (started_) SDL_QuitSubSystem(flags_);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace dorvent::platform
