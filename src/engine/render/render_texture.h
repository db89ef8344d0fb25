#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/viewpoint.h"

namespace dorvent::engine {

class Object;
struct DrawList;
struct Model;

/// An anti-aliased picture of some objects, in studio light on a clear background. Capturing only
/// notes what there is to see, so it needs no GPU and the objects may go straight afterwards; the
/// picture is drawn when it is first shown.
class RenderTexture final {
 public:
  explicit RenderTexture(IVec2 size) : size_(glm::max(size, 1)) {}

  /// Takes the meshes, particles, trails and lines of `root`, active or not, and of the objects
  /// switched on beneath it. `view` is in world space.
  void Capture(const Object& root, const Viewpoint& view);
  /// Looks along `rotation` from where the meshes fill that share of the picture.
  void CaptureFitted(const Object& root, Quat rotation = {}, float fill = 0.9f);
  /// The same for a model at the origin, which needs no objects.
  void Capture(const Model& model, const Viewpoint& view);
  void CaptureFitted(const Model& model, Quat rotation = {}, float fill = 0.9f);

  IVec2 size() const { return size_; }
  float aspect() const { return static_cast<float>(size_.x) / static_cast<float>(size_.y); }
  const Viewpoint& viewpoint() const { return viewpoint_; }
  /// Null until the first capture.
  const DrawList* content() const { return content_.get(); }
  std::uint32_t revision() const { return revision_; }

 private:
  void Keep(std::shared_ptr<const DrawList> content);

  IVec2 size_;
  Viewpoint viewpoint_;
  std::shared_ptr<const DrawList> content_;
  std::uint32_t revision_ = 0;
};

/// The corners of all meshes, as the two forms of Capture would take them.
std::vector<Vec3> MeshPoints(const Object& root);
std::vector<Vec3> MeshPoints(const Model& model);

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace dorvent::engine
