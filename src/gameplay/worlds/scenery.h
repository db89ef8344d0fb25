#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/visual.h"
#include "gameplay/worlds/scenery_plan.h"

namespace dorvent::gameplay {

/// The props and the skyline of a world, on the level of its object. Nothing is stored for a prop:
/// what stands in a square of ground follows from the seed and the square, and is worked out for
/// the squares in sight. So it costs nothing to build, and has no end.
class Scenery final : public Visual {
 public:
  /// The plan must outlive it.
  Scenery(const SceneryPlan& plan, std::uint64_t seed);

  /// `place` is in the world; only its z counts. Props keep clear of the landmark.
  void AddLandmark(const Landmark& landmark, Vec3 place);

  void AddTo(DrawList& list) const override;

 private:
  struct PlacedLandmark {
    const Prop* prop = nullptr;
    Vec3 position;
    float radius = 0;
  };

  void AddField(DrawList& list, const PropField& field, std::uint64_t seed) const;
  bool IsClearOfLandmarks(Vec3 position) const;

  const SceneryPlan& plan_;
  PaintedMeshes backdrop_;
  std::uint64_t seed_;
  std::vector<PlacedLandmark> landmarks_;
  std::vector<MaterialPtr> backdropMaterials_;
};

}  // namespace dorvent::gameplay
