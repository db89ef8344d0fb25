#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {

struct DrawList;

/// A component that shows something in the world, while it is enabled.
class Visual : public Component {
 public:
  /// Transparent things with a greater order are drawn over the others, however far they are.
  int order = 0;

  /// In world space; empty for what has no lasting shape, such as particles.
  virtual Bounds bounds() const { return {}; }
  virtual void AddTo(DrawList& list) const = 0;
};

/// The enabled visuals of `root`, active or not, and of the objects switched on beneath it.
std::vector<const Visual*> VisualsUnder(const Object& root);
/// The union of their bounds.
Bounds VisualBounds(const Object& root);

}  // namespace dorvent::engine
