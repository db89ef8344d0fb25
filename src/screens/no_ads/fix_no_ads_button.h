#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Takes the SDK's no-ads button, on or under this object, off the store's listeners when it goes.
class FixNoAdsButton final : public Component {
 private:
  void OnDestroy() override;
};

}  // namespace dorvent::screens
