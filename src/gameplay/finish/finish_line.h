#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

class SlabHandler;

/// On the root of a finish: wins the level, once, when one of its slabs has scored.
class FinishLine final : public Component {
 public:
  void Watch(SlabHandler& slab);

 private:
  void Win();

  bool won_ = false;
};

}  // namespace dorvent::gameplay
