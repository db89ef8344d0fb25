#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::gameplay {

class SlabHandler;

/// A block of the tower whose multiplier the economy tables may replace.
class EndBlock final : public Component {
 public:
  void SetMultiplier(int multiplier);

  Handle<SlabHandler> _slabHandler;
  std::vector<Handle<ui::Text>> labels;
};

/// Stacks the tower's blocks in a new order for every level. Each has its origin in its middle.
class SlabManager final : public Component {
 public:
  std::vector<Handle<Object>> myChildren;
  float lastBoundPos = 0;  ///< The local height of the stack's top.

 private:
  void OnCreate() override;

  void Stack();
  void ApplyEconomy();
};

}  // namespace dorvent::gameplay
