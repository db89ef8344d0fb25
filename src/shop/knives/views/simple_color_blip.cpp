/*
 * Fades an image to a second colour and back in a routine, and puts the resting colour back if the
 * component is disabled midway.
 */
#include "shop/knives/views/simple_color_blip.h"

#include "engine/ui/image.h"

namespace dorvent::shop {

void SimpleCOlorBlip::ColorBlip() {
  StopAllRoutines();
  StartRoutine(ColorBlipHandler());
}

void SimpleCOlorBlip::OnDisable() {
  if (blipRandomSelection) blipRandomSelection->color = StartColor;
}

Routine SimpleCOlorBlip::ColorBlipHandler() {
  co_await Fade(StartColor, blipToColor);
  co_await Fade(blipToColor, StartColor);
}

Routine SimpleCOlorBlip::Fade(Color from, Color to) {
  for (float elapsed = 0; elapsed < blipDuration; elapsed += Time::Delta()) {
    blipRandomSelection->color = Lerp(from, to, elapsed / blipDuration);
    co_await NextFrame();
  }
  // The loop ends without drawing the last step, so the exact colour is set here. A duration of
  // zero skips the loop, and the division with it.
  blipRandomSelection->color = to;
}

}  // namespace dorvent::shop
