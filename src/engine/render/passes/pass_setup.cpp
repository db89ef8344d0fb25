/*
 * Supplies a fixed studio light that turns with the viewer, and derives the projection and GL
 * state from a setup.
 */
#include "engine/render/passes/pass_setup.h"

#include <glm/gtc/matrix_transform.hpp>

namespace dorvent::engine {

PassSetup PassSetup::Studio(const Viewpoint& view) {
  return {.lighting = {.toSun = view.rotation * Vec3(-0.4f, 0.6f, -0.7f),
                       .sun{0.4f, 0.38f, 0.32f},
                       .fromAbove{0.76f, 0.78f, 0.84f},
                       .fromBelow{0.58f, 0.58f, 0.66f}},
          .fog = {.enabled = false}};
}

Mat4 PassSetup::ViewProjection(const DrawList& list) const {
  return glm::scale(Mat4(), Vec3(1, upsideDown ? -1 : 1, 1)) * list.viewProjection;
}

// An opaque surface at an opacity of 0.5 is blended but still writes depth, so that it hides what
// is drawn behind it later.
gl::State PassSetup::State(bool opaque) const {
  return {.blend = !opaque || opacity < 1,
          .depthTest = true,
          .depthWrite = opaque,
          .cullBack = true,
          .upsideDown = upsideDown,
          .scissor = scissor};
}

}  // namespace dorvent::engine
