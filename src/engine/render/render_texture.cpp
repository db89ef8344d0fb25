#include "engine/render/render_texture.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace dorvent::engine {

void RenderTexture::Capture(const Object& root, const Viewpoint& view) {
  auto list = std::make_shared<DrawList>(view, aspect());
  for (const Visual* visual : VisualsUnder(root))
    visual->AddTo(*list);
  content_ = std::move(list);
  viewpoint_ = view;
  ++revision_;
}

void RenderTexture::CaptureFitted(const Object& root, Quat rotation, float fill) {
  // Measured along the viewer's axes and by vertices, so that a slanted thing fills the picture
  // too.
  const Mat4 toViewer = glm::mat4_cast(glm::inverse(rotation));
  Bounds seen;
  for (const Visual* visual : VisualsUnder(root)) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(visual);
    if (!renderer || !renderer->mesh) continue;
    const Mat4 matrix = toViewer * renderer->object().drawnMatrix();
    for (const Vertex& vertex : renderer->mesh->vertices) {
      seen.Include(Vec3(matrix * Vec4(vertex.position, 1)));
    }
  }
  if (!seen.empty()) {
    const Vec3 margin = seen.size() * Vec3(1, 1, 0) * (1 / fill - 1) * 0.5f;
    seen = {seen.min - margin, seen.max + margin};
  }
  Viewpoint view = Viewpoint::Framing(seen, {}, aspect());
  view.position = rotation * view.position;
  view.rotation = rotation;
  Capture(root, view);
}

}  // namespace dorvent::engine
