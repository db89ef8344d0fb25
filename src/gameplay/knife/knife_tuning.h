#pragma once

#include <vector>

#include "engine/render/virtual_camera.h"
#include "gameplay/knife/flip_control.h"

namespace dorvent::gameplay {

/// assets/knife.json, read once for the run: `Shared<KnifeTuning>()`.
struct KnifeTuning {
  /// A convex plate in the knife's plane.
  struct Plate {
    float thickness = 0;
    std::vector<Vec2> outline;  ///< (z, y) from the pivot.

    std::vector<Vec3> Corners() const;
  };

  KnifeTuning();

  float gravity = 0;
  float jumpForce = 0;
  float velocityClamp = 0;
  float startPitch = 0;
  FlipControl flip;
  float knockBackSpeed = 0;
  float knockBackAngle = 0;
  float explosionForce = 0;
  Plate blade;
  Plate handle;

  Vec3 cameraAngles;
  float fieldOfView = 0;
  float narrowestAspect = 0;
  VirtualCamera::Framing framing;
};

}  // namespace dorvent::gameplay
