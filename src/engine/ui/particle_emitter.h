#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

struct EmitterLook {
  Sprite sprite;              ///< None gives strips of paper.
  std::vector<Color> colors;  ///< Times the graphic's colour; each particle takes one.
  float rate = 30;            ///< Particles a second while emitting.
  float size = 32;
  float seconds = 1.5f;  ///< How long each one lasts, in unscaled time.
  float speed = 900;     ///< Units a second at birth, up within `spread` degrees either side.
  float spread = 35;
  float gravity = 2400;  ///< Units a second squared down the canvas, at a modifier of 1.
  int most = 200;        ///< Alive at once.
};

/// Particles that a canvas throws from anywhere in its rectangle for as long as `emitting` is on,
/// and that fall as `gravityModifier` says at each moment. Unlike Particles they are simulated, in
/// unscaled time and on CosmeticRng only, so a run is the same whether they are drawn or not.
class ParticleEmitter final : public Graphic, public EmitterLook {
 public:
  struct Particle {
    Vec2 position;  ///< From the middle of the rectangle.
    Vec2 velocity;
    float age = 0;
    float degrees = 0;
    float spin = 0;  ///< Degrees a second.
    float scale = 1;
    int colorIndex = 0;
  };

  bool emitting = false;
  /// Scales `gravity` for every particle alive, from the frame in which it is set.
  float gravityModifier = 1;

  const std::vector<Particle>& particles() const { return particles_; }
  void Clear();

  void Draw(Sketch& sketch, const Area& area) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  void Update() override;
  void OnDisable() override { Clear(); }

  void Spawn();

  std::vector<Particle> particles_;
  float owed_ = 0;  ///< The fraction of a particle that the rate has earned.
};

}  // namespace dorvent::engine::ui
