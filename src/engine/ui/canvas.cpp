/*
 * Fits canvases to the screen and hands them to the renderer. Fit gives an outermost screen canvas
 * its size and pose, placement says in which pass a layer is drawn, Draw records it into a Sketch
 * and Flush passes on to the Painter. DrawAhead fills a queue shared by all canvases, from which a
 * Flush takes at most one picture.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <deque>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "engine/ui/layer.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/pictures.h"
#include "engine/ui/projection.h"

namespace dorvent::engine::ui {
namespace {

Area SafeArea() {
  const Screen::Insets insets = Screen::SafeInsets();
  return Margins(insets.left, insets.top, insets.right, insets.bottom).Inside({{}, Screen::Size()});
}

/// For the run: screens are built before the first frame, and outlive their scene's GL objects.
struct PicturesAhead {
  struct Waiting {
    Sprite sprite;
    float points = 0;
    std::function<bool()> now;
  };
  std::deque<Waiting> waiting;
};

void DrawNextAhead(DrawContext& context) {
  auto& waiting = Shared<PicturesAhead>().waiting;
  // Only the front is looked at, so a picture whose time has not come holds back those behind it.
  if (waiting.empty() || (waiting.front().now && !waiting.front().now())) return;
  const PicturesAhead::Waiting next = std::move(waiting.front());
  waiting.pop_front();
  const float pixels = next.points * Canvas::ScaleFactor();
  // Kept, once drawn, for as long as it could be drawn ahead, though it is not shown.
  auto keepWhile = next.now ? next.now : [] { return true; };
  if (const RenderTexturePtr texture = RenderedPicture(next.sprite, pixels, std::move(keepWhile))) {
    context.TextureOf(texture);
  }
}

/// From screen points. It flattens everything onto one depth.
Mat4 ScreenToClipSpace(float depth) {
  // An x from 0 to the screen's width becomes -1 to 1, and the z scale of 0 leaves `depth` alone.
  return Compose({-1, -1, depth}, {}, {2.0f / Vec2(Screen::Size()), 0});
}

}  // namespace

void Canvas::SetMode(Mode mode) {
  mode_ = mode;
  Shared<Interface>().Admit(*this);
}

const Canvas& Canvas::root() const {
  const Object* parent = object().parent();
  // The search begins at the parent, so that a canvas doesn't find itself and the recursion ends
  // at the outermost one.
  const Handle<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->root() : *this;
}

float Canvas::ScaleFactor() {
  // The smaller ratio is taken so that both sides hold the reference: a safe area of 1080 by 2400
  // gives min(1, 1.25) = 1 and is 2400 units tall. The floor keeps Fit from dividing by zero.
  const Vec2 scale = SafeArea().size() / kReferenceSize;
  return std::max(std::min(scale.x, scale.y), 0.001f);
}

void Canvas::Fit() {
  if (mode_ == Mode::World || &root() != this) return;
  rect().SetAnchor(kCenter).SetSize(SafeArea().size() / ScaleFactor());

  Vec3 position(SafeArea().center(), 0);
  Quat rotation;
  float scale = ScaleFactor();
  if (mode_ == Mode::Camera) {
    const Viewpoint view = MainViewpoint();
    // World units to a pixel at planeDistance. A half height of 5 on a screen 2000 pixels tall
    // gives 0.005, so a safe area centred 50 pixels low moves the canvas down by 0.25.
    const float unitsPerPixel = 2 * view.HalfHeightAt(planeDistance) / Screen::Size().y;
    const Vec2 offCenter = (SafeArea().center() - Vec2(Screen::Size()) / 2.0f) * unitsPerPixel;
    position = view.position + view.rotation * Vec3(offCenter, planeDistance);
    rotation = view.rotation;
    scale *= unitsPerPixel;
  }
  const float parentScale = object().parent() ? object().parent()->scale().y : 1;
  object().SetPosition(position).SetRotation(rotation);
  // Dividing by the parent's scale cancels it, so the canvas ends up at `scale` in the world.
  // Under a parent scaled to 0 there is no such quotient, and the old local scale stays.
  if (parentScale != 0) object().SetLocalScale(scale / parentScale);
}

Mat4 Canvas::RootToClipSpace(const Mat4& worldToClip) const {
  if (mode_ == Mode::Overlay) return ScreenToClipSpace(0) * object().worldMatrix();
  if (mode_ == Mode::Camera) {
    // Projects a point straight ahead at planeDistance just for its depth. The canvas is then laid
    // flat at that depth and placed from the safe area, not from the pose that Fit has set.
    const Vec4 ahead = MainViewpoint().Projection(Screen::Aspect()) * Vec4(0, 0, planeDistance, 1);
    return ScreenToClipSpace(ahead.z / ahead.w) *
           Compose({SafeArea().center(), 0}, {}, Vec3(ScaleFactor()));
  }
  if (!facesCamera) return worldToClip * object().drawnMatrix();
  return worldToClip *
         Compose(object().drawnPosition(), MainViewpoint().rotation, object().scale());
}

bool Canvas::IsLayer() const {
  // An order of 0 counts as well: what matters is that one is set.
  return sortOrder || &root() == this;
}

Drawable::Placement Canvas::placement() const {
  if (!enabled() || !IsLayer()) return {};
  if (mode() != Mode::Overlay) return {Pass::World, sortOrder.value_or(0), object().position()};
  const bool hidesScene = Layer(*this, WorldToClipSpace(), Layer::For::Drawing).FillsScreen();
  return {Pass::Overlay, sortOrder.value_or(0), {}, hidesScene};
}

void Canvas::Draw(DrawContext& context) {
  const bool depthTest = mode() != Mode::Overlay && !root().alwaysOnTop;
  Sketch& sketch = context.device.Resource<Painter>().SketchFor(context, depthTest);
  Layer(*this, context.viewProjection, Layer::For::Drawing).Draw(sketch);
}

void Canvas::Flush(DrawContext& context) {
  context.device.Resource<Painter>().Flush(context);
  // After the frame, which has drawn whatever pictures it shows already.
  DrawNextAhead(context);
  DropUnshownPictures();
}

void Canvas::CopyLookTo(Object& copy) const {
  Canvas& canvas = copy.Add<Canvas>(mode_);
  canvas.sortOrder = sortOrder;
  canvas.planeDistance = planeDistance;
  canvas.facesCamera = facesCamera;
  canvas.alwaysOnTop = alwaysOnTop;
  canvas.SetEnabled(enabled());
}

void Canvas::OnAttach() {
  // Asked before Element::OnAttach, so that a Rect which that step brings counts as new. Only a
  // new one is stretched; a layout chosen earlier is kept.
  const bool hadRect = static_cast<bool>(object().GetComponent<Rect>());
  Element::OnAttach();
  if (!hadRect && &root() != this) rect().Stretch();
  Shared<Interface>().Admit(*this);
}

void DrawAhead(Sprite sprite, float points, std::function<bool()> now) {
  const bool picture = std::holds_alternative<ModelPicture>(sprite.source()) ||
                       std::holds_alternative<std::shared_ptr<RenderTexture>>(sprite.source());
  if (!picture) return;
  auto& waiting = Shared<PicturesAhead>().waiting;
  // Every level's shop asks again for the same pictures, and none is drawn while a level is
  // played; one request for each is enough, and keeps the queue from growing with the levels.
  const auto same = [&](const PicturesAhead::Waiting& entry) {
    // `now` is not compared, so the condition of the request already waiting stands.
    return entry.sprite == sprite && entry.points == points;
  };
  if (std::ranges::any_of(waiting, same)) return;
  waiting.push_back({std::move(sprite), points, std::move(now)});
}

}  // namespace dorvent::engine::ui
