/*
 * Assembles a cuttable object from a description and options: mesh, collider, debris, sounds and
 * the KnifeTarget that ties them together. The overload that takes a kind only looks up its
 * description and passes it on. TargetModel alone decides which model variant is requested, so
 * loading ahead and spawning agree as long as both get the same description and options.
 */
#include "gameplay/cutting/spawn_target.h"

#include <map>

#include "core/objects/taggable.h"
#include "core/physics/layers.h"
#include "core/pool/particle_worker.h"
#include "core/sound/play_sound.h"
#include "core/sound/sounds.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

constexpr float kChipHighlight = 0.5f;

/// The outline of each target mesh, which every target of that model and colour shares, so that
/// a level of many targets works out each only once.
class HullCache final {
 public:
  // Entries hold their mesh weakly, so the cache keeps none alive, and one counts only while it
  // still leads to this very mesh. The returned reference lasts until the entry is erased, which a
  // later miss does once the mesh is gone, so use it up at once.
  const std::vector<Vec3>& Of(const MeshPtr& mesh) {
    const auto found = entries_.find(mesh.get());
    if (found != entries_.end() && found->second.mesh.lock() == mesh) return found->second.points;
    // A mesh that has gone may have left its address to this one.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.mesh.expired(); });
    Entry& entry = entries_[mesh.get()];
    entry = {mesh, HullPoints(*mesh)};
    return entry.points;
  }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::vector<Vec3> points;
  };

  std::map<const Mesh*, Entry> entries_;
};

void AddCollider(Object& target, TargetDescription::Shape shape, const MeshPtr& mesh) {
  const Bounds& bounds = mesh->bounds;
  switch (shape) {
    case TargetDescription::Shape::Box:
      target.Add<BoxCollider>(bounds);
      break;
    case TargetDescription::Shape::Sphere:
      // The depth alone sets the radius: a model 1.2 deep gets 0.6, whatever its width and height.
      target.Add<SphereCollider>(bounds.size().z / 2, bounds.center());
      break;
    case TargetDescription::Shape::Hull: {
      // The side view drawn out to the full width. Its nearest point to the knife, and so the cut,
      // then lies in the knife's plane instead of at whichever corner happens to stick out.
      std::vector<Vec3> points;
      // Each point is replaced by two, one on either side of the bounds. With X from -1 to 1,
      // (0.3, 2, 1) gives (-1, 2, 1) and (1, 2, 1).
      for (const Vec3& point : Shared<HullCache>().Of(mesh)) {
        points.emplace_back(bounds.min.x, point.y, point.z);
        points.emplace_back(bounds.max.x, point.y, point.z);
      }
      target.Add<HullCollider>(std::move(points));
      break;
    }
  }
}

void AddDebris(Object& target, const TargetDescription& description, const TargetOptions& options,
               const Bounds& bounds) {
  auto& worker = target.Add<core::ParticleWorker>();
  // The enum's value serves as the index of the pool.
  worker.selectedid = static_cast<int>(description.debris);
  worker.offset = bounds.center();
  worker.colors = description.debrisColors;
  // A chosen colour replaces the catalogue's debris colours by itself and a shade halfway to
  // white, so that the debris matches the recoloured model.
  if (options.color) worker.colors = {*options.color, Lerp(*options.color, kWhite, kChipHighlight)};
}

}  // namespace

KnifeTarget& SpawnTarget(Object& parent, core::MissionSliceTargetType kind,
                         const TargetOptions& options) {
  return SpawnTarget(parent, DescribeTarget(kind), options);
}

ModelRequest TargetModel(const TargetDescription& description, const TargetOptions& options) {
  ModelRequest request{.name = description.model};
  if (options.color) request.variant.colors["main"] = *options.color;
  return request;
}

KnifeTarget& SpawnTarget(Object& parent, const TargetDescription& description,
                         const TargetOptions& options) {
  const ModelRequest request = TargetModel(description, options);
  const ModelPtr model = LoadModel(request.name, request.variant);
  // Only the first part is shown and cut, so a target's model must have at least one, and should
  // keep its whole shape in it. The collider and debris use this part's bounds, whereas
  // TargetBounds reports the whole model's.
  const ModelPart& body = model->parts.front();

  Object& object = parent.AddChild(description.name);
  object.SetTag(tags::kKnifeTarget).SetLayer(core::layer::kTarget);
  object.SetLocalPosition(options.position).SetLocalRotation(Euler(options.angles));
  object.SetLocalScale(options.scale);
  object.Add<MeshRenderer>(body.mesh, body.materials).tint = options.tint;
  AddCollider(object, description.collider, body.mesh);
  AddDebris(object, description, options, body.mesh->bounds);
  // Marked on the object itself, where StandsInStack looks first.
  if (options.inStack) object.Add<core::Taggable>().Select(marks::kMiniVerticality);

  auto& target = object.Add<KnifeTarget>();
  target.SliceTargetType = description.kind;
  target.capMat = model->inside;
  target.diamond =
      options.diamondScore > 0 || description.kind == core::MissionSliceTargetType::diamond;
  if (options.diamondScore > 0) {
    // Both fields are set, as RaiseScore picks one of them by the economy balance. A score of 25
    // pays 25 either way; the kind diamond with a score of 0 keeps the default of 10 in both.
    target.diamondScoree = target.diamondScoreEconomyBalance = options.diamondScore;
  }
  // playDefault stays false, so a hit calls PlayRandom, which needs the sound ids set below.
  target.UseNewSound = true;
  object.Add<core::PlaySound>().selectedSoundIDs = core::SoundIds(description.sound);
  return target;
}

// Measured on the unscaled model: a caller that spawns with a scale must apply it to these bounds
// too.
Bounds TargetBounds(core::MissionSliceTargetType kind) {
  return LoadModel(DescribeTarget(kind).model)->bounds;
}

}  // namespace dorvent::gameplay
