#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Offers the needle meter's video if there is one, and the plain way on if not.
class MeterUIHandler final : public Component {
 public:
  /// Only while the meter's A/B test passes.
  void OnSuccess();
  void ONSuccessDelayed();

  std::vector<Handle<Object>> toDisable;
  Handle<Object> rwButton;
  Handle<Object> continueButton;
};

}  // namespace dorvent::screens
