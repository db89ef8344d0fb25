#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {

/// Hides the visuals of its object, and of all beneath it, from the main camera. They can still be
/// shown through a RenderTexture or DrawContext::DrawSubtree.
class Offstage final : public Component {
 public:
  void CopyLookTo(Object& copy) const override { copy.Add<Offstage>(); }
};

}  // namespace dorvent::engine
