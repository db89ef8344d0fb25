#pragma once

#include <vector>

#include "engine/geometry/material.h"
#include "engine/scene/component.h"

namespace dorvent::core {
class Rotate;
}

namespace dorvent::gameplay {

class SlabHandler;

/// Divides the slabs of a wheel into coloured, labelled groups, at times with a jackpot slab.
class PrizeSlabsMaker final : public Component {
 public:
  /// Its children are the slabs, each with a mesh and a collider.
  Handle<Object> prizeSlabsHolder;
  Handle<core::Rotate> wheelRotation;
  int numberOfChunks = 4;

  // Labels: inactive objects with a text beneath them. One for each group, and the jackpot's.
  std::vector<Handle<Object>> availableTextFields;
  Handle<Object> txt_jackPotChunks;

  // One of each for each group, and one more: a jackpot shifts them. The last stands in for more.
  std::vector<int> multipliers;
  std::vector<MaterialPtr> circleMaterials;
  MaterialPtr jackPotMat;

 private:
  void OnCreate() override;

  void MakeSlab(Object& block, int multiplier, const MaterialPtr& material);
  void ReportHit(SlabHandler& slab);

  std::vector<Handle<SlabHandler>> slabs;
};

}  // namespace dorvent::gameplay
