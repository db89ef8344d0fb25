/*
 * Each draw renders a live object or a loaded model into a texture that the view holds on to, then
 * puts that texture on the sketch as a picture. The camera's distance comes from a ball around the
 * shown points, measured once and reused until the model or subject changes. Ball and texture are
 * caches, hence mutable in a const draw.
 */
#include "engine/ui/model_view.h"

#include "engine/geometry/model.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/pictures.h"

namespace dorvent::engine::ui {
namespace {

constexpr float kSwaySeconds = 4;
constexpr float kFieldOfView = 20;
constexpr float kMostPixels = 1024;  ///< Along the longer side.
constexpr float kSmallestRadius = 0.001f;

}  // namespace

void ModelView::Draw(Sketch& sketch, const Area& area) const {
  if ((!subject && model.empty()) || area.empty()) return;
  // Sized for the canvas at rest, so that a scale tween does not make a new texture every frame.
  const Vec2 wanted = area.size() * Canvas::ScaleFactor();
  // An area of 2048 by 1024 pixels gets a texture of 1024 by 512, and a very thin one still gets
  // 16 texels across.
  const float shrink = std::min(1.0f, kMostPixels / std::max(wanted.x, wanted.y));
  const IVec2 pixels = glm::max(IVec2(wanted * shrink), 16);
  if (!texture_ || texture_->size() != pixels) texture_ = std::make_shared<RenderTexture>(pixels);

  const double seconds = Time::Precise().unscaled;
  const double turn =
      std::fmod(seconds * spin, 360) + sway * std::sin(2 * kPi * seconds / kSwaySeconds);
  // The camera turns the opposite way round the ball, so the subject's own pose is left alone.
  Viewpoint view{.rotation = glm::inverse(Euler(0, static_cast<float>(turn), 0) * Euler(rotation)),
                 .fieldOfView = kFieldOfView};
  const Ball& ball = MeasuredBall();
  // An aspect below 1 moves the camera back until the width fits too.
  const float distance =
      1.03f * ball.radius / (view.HalfHeightAt(zoom) * std::min(texture_->aspect(), 1.0f));
  view.position = ball.center - view.rotation * kForward * distance;
  view.nearClip = distance / 10;
  view.farClip = distance * 4;
  if (subject) {
    // The ball's center is relative to the subject, so the camera follows a moving one without
    // measuring again.
    view.position += subject->drawnPosition();
    texture_->Capture(*subject, view);
  } else {
    texture_->Capture(*LoadModel(model), view);
  }
  DrawSprite(sketch, texture_, area, color, {false, silhouette});
}

void ModelView::CopyLookTo(Object& copy) const {
  AddCopy<ModelView, ModelViewLook>(copy, *this);
}

const ModelView::Ball& ModelView::MeasuredBall() const {
  // A ball of the smallest radius had no extent, so it is measured again at every draw until
  // points appear.
  if (ball_.model == model && ball_.subject == subject && ball_.radius > kSmallestRadius)
    return ball_;
  const std::vector<Vec3> points = subject ? MeshPoints(*subject) : MeshPoints(*LoadModel(model));
  Bounds bounds;
  for (Vec3 point : points) {
    bounds.Include(point);
  }
  ball_ = {model, subject, bounds.center(), kSmallestRadius};
  for (Vec3 point : points) {
    ball_.radius = std::max(ball_.radius, glm::distance(point, ball_.center));
  }
  if (subject) ball_.center -= subject->drawnPosition();
  return ball_;
}

}  // namespace dorvent::engine::ui
