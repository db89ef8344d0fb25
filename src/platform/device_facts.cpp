/*
 * Asks SDL for the language, memory, processor count and platform of the machine.
 */
#include "platform/device_facts.h"

#include <SDL.h>

namespace dorvent::platform {
namespace {

std::string SystemLanguage() {
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  std::string language = preferred && preferred->language ? preferred->language : "en";
  // The list is the caller's to free, and only after the language has been copied out of it.
  SDL_free(preferred);
  return language;
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
  return {.language = SystemLanguage(),
          .memoryMegabytes = SDL_GetSystemRAM(),
          .processorCount = SDL_GetCPUCount(),
          .graphicsName = "",
          .isAndroid = std::string_view(SDL_GetPlatform()) == "Android"};
}

}  // namespace dorvent::platform
