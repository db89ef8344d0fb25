/*
 * Records what a picture will show and from where, without drawing it. Each capture fills a new
 * draw list, from live objects or from a model's parts, and hands it to Keep. The fitted forms
 * first gather mesh corners and derive a viewpoint from them.
 */
#include "engine/render/render_texture.h"

#include "engine/geometry/model.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace dorvent::engine {
namespace {

/// Measured along the viewer's axes and by vertices, so that a slanted thing fills the picture too.
Viewpoint Fitting(const std::vector<Vec3>& points, Quat rotation, float fill, float aspect) {
  const Quat toViewer = glm::inverse(rotation);
  Bounds seen;
  for (Vec3 point : points) {
    seen.Include(toViewer * point);
  }
  if (!seen.empty()) {
    // Widens the box to size / fill, half on each side and not in depth: a fill of 0.9 adds about
    // 5.6% per side. The fill must be above 0.
    const Vec3 margin = seen.size() * Vec3(1, 1, 0) * (1 / fill - 1) * 0.5f;
    seen = {seen.min - margin, seen.max + margin};
  }
  Viewpoint view = Viewpoint::Framing(seen, {}, aspect);
  // The framing was worked out along the viewer's axes, so its position has to be turned back into
  // world space.
  view.position = rotation * view.position;
  view.rotation = rotation;
  return view;
}

}  // namespace

void RenderTexture::Capture(const Object& root, const Viewpoint& view) {
  auto list = std::make_shared<DrawList>(view, aspect());
  for (const Visual* visual : VisualsUnder(root)) {
    visual->AddTo(*list);
  }
  Keep(std::move(list));
}

void RenderTexture::CaptureFitted(const Object& root, Quat rotation, float fill) {
  Capture(root, Fitting(MeshPoints(root), rotation, fill, aspect()));
}

void RenderTexture::Capture(const Model& model, const Viewpoint& view) {
  auto list = std::make_shared<DrawList>(view, aspect());
  for (const ModelPart& part : model.parts) {
    list->AddMesh(part.mesh, part.materials, Compose(part.pivot, {}, Vec3(1)), {});
  }
  Keep(std::move(list));
}

void RenderTexture::CaptureFitted(const Model& model, Quat rotation, float fill) {
  Capture(model, Fitting(MeshPoints(model), rotation, fill, aspect()));
}

void RenderTexture::Keep(std::shared_ptr<const DrawList> content) {
  content_ = std::move(content);
  viewpoint_ = content_->viewpoint;
  // StudioPass compares this number with that of its stored texture, so without the step it would
  // go on showing the old picture.
  ++revision_;
}

std::vector<Vec3> MeshPoints(const Object& root) {
  std::vector<Vec3> points;
  for (const Visual* visual : VisualsUnder(root)) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(visual);
    // Other visuals are captured too but have no say in the fit, so trails or particles may reach
    // past the picture's edge.
    if (!renderer || !renderer->mesh) continue;
    const Mat4 matrix = renderer->object().drawnMatrix();
    for (const Vertex& vertex : renderer->mesh->vertices) {
      points.emplace_back(matrix * Vec4(vertex.position, 1));
    }
  }
  return points;
}

std::vector<Vec3> MeshPoints(const Model& model) {
  std::vector<Vec3> points;
  for (const ModelPart& part : model.parts) {
    for (const Vertex& vertex : part.mesh->vertices) {
      // Adding the pivot is enough, because Capture places parts without turning or scaling them.
      points.push_back(part.pivot + vertex.position);
    }
  }
  return points;
}

}  // namespace dorvent::engine
