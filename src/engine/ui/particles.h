#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

struct ParticlesLook {
  enum class Motion {
    Burst,    ///< Thrown from the middle to about the edges of the rectangle, then falling.
    Rain,     ///< Drifting down through the rectangle.
    Twinkle,  ///< Swelling and fading at places all over the rectangle.
  };

  Motion motion = Motion::Burst;
  Sprite sprite;              ///< None gives strips of paper.
  std::vector<Color> colors;  ///< Times the graphic's colour.
  int count = 40;
  float size = 32;
  float seconds = 2;  ///< How long each one lasts, in unscaled time.
  bool loops = false;
  bool playsOnEnable = true;
};

/// Confetti and sparkles in a canvas. Where each one is follows from the time alone, so nothing is
/// simulated and they cost nothing while they are not drawn.
class Particles final : public Graphic, public ParticlesLook {
 public:
  /// From the start.
  void Play();
  void Stop() { startedAt_.reset(); }
  bool IsPlaying() const;

  void Draw(Sketch& sketch, const Area& area) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  std::optional<double> startedAt_;
  std::uint64_t seed_ = 0;
};

}  // namespace dorvent::engine::ui
