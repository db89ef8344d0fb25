#pragma once

#include <functional>
#include <optional>

#include "engine/render/drawable.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {

/// Draws the graphics beneath it in the order of the tree, and lets them take input. While it is
/// disabled it does neither, nor do the canvases inside it, but all their components run.
///
/// The outermost canvas decides the mode. On the screen its rectangle is the safe area, scaled to
/// be at least kReferenceSize units, with its pivot in the middle.
class Canvas final : public Element, public Drawable {
 public:
  enum class Mode {
    Overlay,  ///< Over the scene. The world positions of its objects are screen points.
    Camera,   ///< Fills the screen at `planeDistance` from the main camera, behind nearer things.
    World,    ///< A rectangle in the scene, posed by its object and seen along its +Z.
  };

  static inline const Vec2 kReferenceSize{1080, 1920};

  explicit Canvas(Mode mode = Mode::Overlay) : mode_(mode) {}

  /// Higher is in front; of equals, the one made later. A canvas inside another that has no order
  /// is drawn in its place in the tree.
  std::optional<int> sortOrder;
  float planeDistance = 10;
  bool facesCamera = false;  ///< In the world: drawn turned toward the camera.
  bool alwaysOnTop = false;  ///< In the world: not hidden by nearer things.

  Mode mode() const { return root().mode_; }
  void SetMode(Mode mode);
  /// The outermost canvas around this one, or itself.
  const Canvas& root() const;

  /// Screen pixels to a unit of a canvas on the screen.
  static float ScaleFactor();

  /// Follows the screen and the camera; Interface calls it whenever they may have changed.
  void Fit();
  /// Of an outermost canvas.
  Mat4 RootToClipSpace(const Mat4& worldToClip) const;
  /// Whether it is drawn by itself, rather than as a part of the canvas around it.
  bool IsLayer() const;

  Placement placement() const override;
  void Draw(DrawContext& context) override;
  void Flush(DrawContext& context) override;
  void CopyLookTo(Object& copy) const override;

 private:
  void OnAttach() override;
  void OnReparented(Object::Keep) override { Fit(); }

  Mode mode_;
};

/// Has a picture of models made and drawn in a coming frame, as it will be drawn on a screen canvas
/// with `points` on its shorter side, so that a screen with many of them opens without one long
/// frame. The canvas that is drawn last in a frame draws one waiting picture after it, in the
/// order asked, while `now` (if given) says that frames may take longer. The picture is kept while
/// `now` holds, or for the run without it. A request for a picture and size that is still waiting
/// is dropped. Other sprites are cheap to draw, and are left alone.
void DrawAhead(Sprite sprite, float points, std::function<bool()> now = {});

}  // namespace dorvent::engine::ui
