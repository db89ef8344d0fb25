/*
 * Lowers the noise amplitude a little each frame; from 0.5 it takes about half a second.
 */
#include "core/movement/shake_it_baby.h"

#include "engine/render/virtual_camera.h"

namespace dorvent::core {

Routine ShakeItBaby::ShakerShake() {
  while (cmv->noise.amplitude > 0) {
    cmv->noise.amplitude = MoveTowards(cmv->noise.amplitude, 0, Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace dorvent::core
