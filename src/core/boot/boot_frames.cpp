/*
 * Holds back drawing while the loader scene is loaded, until half a second has passed since the
 * first call that saw it.
 */
#include "core/boot/boot_frames.h"

#include "core/boot/scene_index.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

bool BootFrames::Drawn(Clock::time_point now) {
  if (!Shared<Scenes>().Get(kLoaderScene)) {
    bootStart_.reset();
    return true;
  }
  if (!bootStart_) bootStart_ = now;
  return now - *bootStart_ >= kUnseen;
}

}  // namespace dorvent::core
