#pragma once

#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

/// A shot that the main camera can take. Of the enabled ones the highest priority is live, and of
/// equals the one enabled last; the main camera blends to it, and then stands exactly at its
/// object's position. The object's rotation is the direction of the shot.
class VirtualCamera final : public Component {
 public:
  /// How `follow` is kept in the picture.
  struct Framing {
    Vec2 screen{0.5f, 0.5f};  ///< Where the target is held: fractions from the top left.
    float distance = 14;      ///< Its depth ahead of the camera.
    Vec3 targetOffset;        ///< In world space.
    /// Seconds to make up 95 % of a lag across, up and into the picture; 0 follows rigidly.
    Vec3 damping{0.6f};
    Vec2 leash{0.25f, 0.25f};  ///< However fast it is, it strays no more of the screen than this.
  };

  /// Shakes the direction of the shot, and never its position.
  struct Noise {
    float amplitude = 0;  ///< 1 is a light tremor, 5 an earthquake.
    float frequency = 1;  ///< Times the usual pace.
  };

  /// The live one as of the last frame, or null.
  static Handle<VirtualCamera> Live();

  int priority = 0;
  float fieldOfView = 55;  ///< From the bottom of the picture to its top.
  /// A screen narrower than this (width over height) sees as far to the sides as this would,
  /// through a taller field of view; 0 holds `fieldOfView` on every screen.
  float narrowestAspect = 0;
  float blendSeconds = 1;  ///< Of game time, for the main camera to come here; 0 cuts.
  Handle<Object> follow;   ///< Without one the object stays where it is put.
  Handle<Object> lookAt;   ///< Turns the shot, and not the object, toward this.
  Framing framing;
  Noise noise;

  /// After the target has jumped: drops the lag and, if this is live, what is left of the blend.
  void Snap();
  /// `fieldOfView`, widened for the screen as it is now.
  float ShownFieldOfView() const;

 private:
  friend class CameraDirector;

  void OnEnable() override;
  void Follow(float seconds);
  Viewpoint Shot() const;

  std::uint64_t turn_ = 0;  ///< Greater for those enabled later.
  bool placed_ = false;
  bool cutWanted_ = false;
  float noisePhase_ = 0;
};

}  // namespace dorvent::engine
