#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

struct ModelViewLook {
  /// A model in assets/models. For one that does not move, an Image of a ModelPicture is cheaper.
  std::string model;
  /// Shown instead of `model` if set: a live object with its animations, particles and trails. It
  /// may be inactive, or Offstage.
  Handle<Object> subject;
  Vec3 rotation;   ///< Euler angles by which it appears turned; it is seen along +Z.
  float spin = 0;  ///< Degrees a second about the upright axis, in unscaled time.
  float sway = 0;  ///< Degrees by which it turns to and fro about that axis.
  float zoom = 1;
  bool silhouette = false;
};

/// A moving 3D model in a canvas, lit by itself and framed to stay inside the rectangle.
class ModelView final : public Graphic, public ModelViewLook {
 public:
  /// Frames the subject anew at the next draw: call it when its meshes or its scale have changed.
  void Reframe() { ball_ = {}; }

  void Draw(Sketch& sketch, const Area& area) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  /// A ball that holds what is shown, however it is turned. It is measured only once for each
  /// model or subject, so that animations do not shake the picture.
  struct Ball {
    std::string model;
    Handle<Object> subject;
    Vec3 center;  ///< From the subject's position.
    float radius = 0;
  };

  const Ball& MeasuredBall() const;

  mutable Ball ball_;
  mutable std::shared_ptr<RenderTexture> texture_;
};

}  // namespace dorvent::engine::ui
