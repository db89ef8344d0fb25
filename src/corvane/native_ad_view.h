#pragma once

#include "engine/scene/component.h"

namespace dorvent::corvane {

/// Shows the native square advert in the promotional slot while its object is active and adverts
/// are available. Add it to an object that fills one of the game's canvases.
class NativeAdView final : public Component {
 private:
  void Update() override;

  Handle<Object> square_;
};

}  // namespace dorvent::corvane
